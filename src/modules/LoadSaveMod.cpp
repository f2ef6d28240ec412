#include "LoadSaveMod.h"

#include "Algemeen.h"
#include "platform/Files.h"
#include "platform/Vb.h"


namespace LoadSaveMod {

static const char *const Kop = "Divudevuvove - instellingen voor het afdrukken";
static const char *const Streep = "----------------------------";

QString InstellingenPad() { return Files::InProgramFolder(QStringLiteral("Divudevuvove.ini")); }

namespace {
// Sequential reading of fields as the settings file is written: a field ends
// at a comma or at a line end (CR LF, CR or LF), a quoted field runs to its
// closing quote (without the quotes). Blanks before a field are skipped; a
// field that ends at once (",," or a comma before a line end, an empty line)
// is the empty text. Of bytes that are only the start of the file, the field
// that runs to their end may go on in the file: it is not read.
class Velden {
public:
    Velden(const QByteArray &bytes, bool heel) : s_(QString::fromLatin1(bytes)), heel_(heel) {}
    // False at the end of the file, where no field begins, and where the
    // bytes end before the field does.
    bool volgende(QString &veld)
    {
        while (i_ < s_.size() && (s_[i_] == u' ' || s_[i_] == u'\t'))
            ++i_;
        if (i_ >= s_.size())
            return false;
        veld.clear();
        if (s_[i_] == u'"') {
            ++i_;
            while (i_ < s_.size() && s_[i_] != u'"')
                veld += s_[i_++];
            if (i_ < s_.size())
                ++i_; // closing quote
            // Anything up to the separator is ignored.
            while (i_ < s_.size() && !scheiding(s_[i_]))
                ++i_;
        } else {
            while (i_ < s_.size() && !scheiding(s_[i_]))
                veld += s_[i_++];
            veld = veld.trimmed();
        }
        if (i_ >= s_.size() && !heel_)
            return false;
        // The separator ends this field: a comma, or one line end.
        if (i_ < s_.size() && s_[i_] == u',') {
            ++i_;
        } else if (i_ < s_.size() && s_[i_] == u'\r') {
            ++i_;
            if (i_ < s_.size() && s_[i_] == u'\n')
                ++i_;
        } else if (i_ < s_.size() && s_[i_] == u'\n') {
            ++i_;
        }
        return true;
    }

private:
    static bool scheiding(QChar c) { return c == u',' || c == u'\r' || c == u'\n'; }
    QString s_;
    bool heel_;
    qsizetype i_ = 0;
};
} // namespace

bool LeesInstellingen(const QString &path)
{
    // A settings file is a few lines, and what follows the sixth value does
    // not count: only the start of a longer file is read.
    QByteArray bytes;
    bool heel = false;
    if (!Files::ReadStart(path, bytes, 64 * 1024, heel))
        return false;
    Velden velden(bytes, heel);
    QString veld;
    for (int i = 0; i < 3; ++i)
        if (!velden.volgende(veld))
            return false;
    // The file's order: MargeBoven, MargeLinks / TussenruimteHor, TussenruimteVer / KaartBreedte, KaartHoogte.
    auto getal = [&](double &uit) {
        if (!velden.volgende(veld))
            return false;
        uit = Vb::Val(veld);
        return true;
    };
    double v = 0;
    if (!getal(v)) return false;
    Algemeen::MargeBoven = Vb::CLng(v);
    if (!getal(v)) return false;
    Algemeen::MargeLinks = v;
    if (!getal(v)) return false;
    Algemeen::TussenruimteHor = v;
    if (!getal(v)) return false;
    Algemeen::TussenruimteVer = Vb::CLng(v);
    if (!getal(v)) return false;
    Algemeen::KaartBreedte = v;
    if (!getal(v)) return false;
    Algemeen::KaartHoogte = Vb::CLng(v);
    return true;
}

QByteArray InstellingenTekst()
{
    auto num = [](double v) { return Vb::NumText(v).toLatin1(); };
    QByteArray out;
    out += '"' + QByteArray(Kop) + "\"\r\n";
    out += '"' + QByteArray(Streep) + "\"\r\n";
    out += '"' + QByteArray(Streep) + "\"\r\n";
    out += num(Algemeen::MargeBoven) + ',' + num(Algemeen::MargeLinks) + "\r\n";
    out += num(Algemeen::TussenruimteHor) + ',' + num(Algemeen::TussenruimteVer) + "\r\n";
    out += num(Algemeen::KaartBreedte) + ',' + num(Algemeen::KaartHoogte) + "\r\n";
    return out;
}

bool SchrijfInstellingen(const QString &path) { return Files::WriteWhole(path, InstellingenTekst()); }

void LaadInstellingen()
{
    const QString path = InstellingenPad();
    if (!LeesInstellingen(path))
        SchrijfInstellingen(path); // silently; a read-only folder simply keeps no file
}

bool BewaarInstellingen() { return SchrijfInstellingen(InstellingenPad()); }

} // namespace LoadSaveMod
