#include "Beeldlezer.h"

#include "BmpKop.h"
#include "Deelmaker.h"
#include "Formaat.h"
#include "Orientatie.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMimeDatabase>

#include <algorithm>
#include <memory>
#include <new>

namespace Beeldlezer {

bool Binnen(const QSize &maat, const Grens &grens)
{
    if (grens.maat.isValid())
        return maat == grens.maat;
    return maat.width() > 0 && maat.height() > 0 && qint64(maat.width()) * maat.height() <= grens.pixels;
}

qint64 LangsteBestand(const Grens &grens) { return grens.pixels * 8 + (1 << 20); }

Betekenis Betekent(Reden reden)
{
    switch (reden) {
    case Reden::Geen: return Betekenis::Gelezen;
    case Reden::BuitenGrens: return Betekenis::TeGroot;
    case Reden::GeenGeheugen: return Betekenis::PastNiet;
    default: return Betekenis::Onleesbaar;
    }
}

bool LeestSoort(const QString &soort)
{
    static const QList<QByteArray> soorten = [] {
        QList<QByteArray> qt = QImageReader::supportedMimeTypes();
        qt << "image/jpeg" << "image/png" << "image/bmp";
        return qt;
    }();
    // The database knows the aliases as they are written; a type's name is
    // of any case.
    const QMimeType type = QMimeDatabase().mimeTypeForName(soort);
    return soorten.contains((type.isValid() ? type.name() : soort.toLower()).toLatin1());
}

namespace {

// The bound before anything is decoded.
Reden voor(const Kop &k, const Grens &grens)
{
    if (k.zonderMaat)
        return k.lengte > LangsteBestand(grens) ? Reden::TeLang : Reden::Geen;
    if (!k.opgeslagen.isValid() || k.opgeslagen.isEmpty())
        return Reden::Onleesbaar;
    if (!Binnen(k.getoond(), grens))
        return Reden::BuitenGrens;
    // A reader that may read all its bytes takes no more than any file of a
    // picture within the bound.
    if (k.leestHeel && k.lengte > LangsteBestand(grens))
        return Reden::TeLang;
    if (k.lengte < k.minsteBytes && k.kosten > KleinBudget)
        return Reden::TeKort;
    return Reden::Geen;
}

// The bound after: the decoded picture, as it shows, within it, and the
// picture its header declared.
Reden na(const QSize &getoond, const Kop &k, const Grens &grens)
{
    if (!Binnen(getoond, grens))
        return Reden::BuitenGrens;
    if (!k.zonderMaat && getoond != k.getoond())
        return Reden::AndereMaat;
    return Reden::Geen;
}

// The whole picture as stored, decoded by its format's reader and judged
// after; the null image with the reason when it is not read. `getoond` gets
// the decoded size as shown whenever it was decoded.
QImage decodeer(Formaat &formaat, const Grens &grens, Reden &reden, QSize *getoond = nullptr)
{
    bool geenGeheugen = false;
    QImage beeld = formaat.lees(grens, geenGeheugen);
    if (beeld.isNull()) {
        reden = geenGeheugen ? Reden::GeenGeheugen : Reden::Onleesbaar;
        return beeld;
    }
    const Kop &k = formaat.kop();
    const QSize maat = Orientatie::Getoond(beeld.size(), k.orientatie);
    if (getoond)
        *getoond = maat;
    reden = na(maat, k, grens);
    return reden == Reden::Geen ? beeld : QImage();
}

// The whole picture as it is to be shown, judged after.
QImage leesHeel(const Bron &bron, const Grens &grens, Reden &reden, QSize *maat)
{
    const std::unique_ptr<Formaat> formaat = Kies(bron, grens);
    const Kop &k = formaat->kop();
    if (maat)
        *maat = k.getoond();
    reden = voor(k, grens);
    if (reden != Reden::Geen)
        return QImage();
    const QImage opgeslagen = decodeer(*formaat, grens, reden, k.zonderMaat ? maat : nullptr);
    if (opgeslagen.isNull())
        return QImage();
    const QImage beeld = Orientatie::Gedraaid(opgeslagen, k.orientatie);
    if (beeld.isNull())
        reden = Reden::GeenGeheugen;
    return beeld;
}

// Opens a file: only a regular file, of which the first bytes are read.
bool openBestand(const QString &path, QFile &bestand, Bron &bron)
{
    bron.lengte = Files::OpenRegular(path, bestand);
    if (bron.lengte < 0 || !Files::ReadOpen(bestand, bron.begin, std::min(bron.lengte, BmpKop::KopBytes)))
        return false;
    bron.apparaat = &bestand;
    return true;
}

// A device open for reading at its start (the bytes of a paste, a stand-in
// for a file), of which the first bytes are read, as of a file.
bool openApparaat(QIODevice *apparaat, Bron &bron)
{
    if (!apparaat || !apparaat->isReadable())
        return false;
    bron.apparaat = apparaat;
    bron.lengte = apparaat->size();
    bron.begin = apparaat->read(std::min(bron.lengte, BmpKop::KopBytes));
    return true;
}

// What does not fit in memory is not read, like any other picture that cannot be.
template <typename Lezen> auto zonderGeheugenfout(Reden &reden, Lezen lezen) -> decltype(lezen())
{
    try {
        return lezen();
    } catch (const std::bad_alloc &) {
        reden = Reden::GeenGeheugen;
        return {};
    }
}

void zet(Reden *uit, Reden reden)
{
    if (uit)
        *uit = reden;
}

} // namespace

QImage LeesUitBytes(const QByteArray &bytes, const Grens &grens, Reden *uit, QSize *maat)
{
    if (maat)
        *maat = QSize();
    Reden reden = Reden::Onleesbaar;
    QImage beeld = zonderGeheugenfout(reden, [&] {
        QBuffer buffer;
        buffer.setData(bytes);
        Bron bron;
        return buffer.open(QIODevice::ReadOnly) && openApparaat(&buffer, bron) ? leesHeel(bron, grens, reden, maat)
                                                                              : QImage();
    });
    zet(uit, reden);
    return beeld;
}

QImage LeesAfbeelding(const QString &path, const Grens &grens, Reden *uit, QSize *maat)
{
    if (maat)
        *maat = QSize();
    Reden reden = Reden::Onleesbaar;
    QImage beeld = zonderGeheugenfout(reden, [&] {
        QFile bestand;
        Bron bron;
        return openBestand(path, bestand, bron) ? leesHeel(bron, grens, reden, maat) : QImage();
    });
    zet(uit, reden);
    return beeld;
}

namespace {
// The panel's part and reduction of the picture of the source that `open`
// gives (false when there is none), as LeesDeel tells them.
template <typename Open>
bool leesDeel(Open open, const Grens &grens, const QSize &deel, const QSize &verkleining, Deel &uit, Reden *waarom)
{
    uit = Deel();
    Reden reden = Reden::Onleesbaar;
    const bool gelezen = !deel.isEmpty() && !verkleining.isEmpty() && zonderGeheugenfout(reden, [&] {
        Bron bron;
        if (!open(bron))
            return false;
        const std::unique_ptr<Formaat> formaat = Kies(bron, grens);
        const Kop &k = formaat->kop();
        uit.maat = k.getoond();
        reden = voor(k, grens);
        if (reden != Reden::Geen)
            return false;
        if (formaat->leestInRijen()) {
            // Row by row, or at a fraction of its size: the whole picture is never held.
            Deelmaker maker(k.opgeslagen, k.orientatie, deel, verkleining);
            return formaat->rijen(maker, reden) && maker.klaar(uit, reden);
        }
        // Decoded whole, as stored; a size first known now.
        const QImage beeld = decodeer(*formaat, grens, reden, k.zonderMaat ? &uit.maat : nullptr);
        if (beeld.isNull())
            return false;
        Deelmaker maker(beeld.size(), k.orientatie, deel, verkleining);
        voerRijen(beeld, maker);
        return maker.klaar(uit, reden);
    });
    if (!gelezen) {
        const QSize maat = uit.maat;
        uit = Deel();
        uit.maat = maat;
    }
    zet(waarom, gelezen ? Reden::Geen : reden);
    return gelezen;
}
} // namespace

bool LeesDeel(const QString &path, const Grens &grens, const QSize &deel, const QSize &verkleining, Deel &uit,
              Reden *waarom)
{
    QFile bestand;
    return leesDeel([&](Bron &bron) { return openBestand(path, bestand, bron); }, grens, deel, verkleining, uit,
                    waarom);
}

bool LeesDeel(QIODevice *apparaat, const Grens &grens, const QSize &deel, const QSize &verkleining, Deel &uit,
              Reden *waarom)
{
    return leesDeel([&](Bron &bron) { return openApparaat(apparaat, bron); }, grens, deel, verkleining, uit, waarom);
}

} // namespace Beeldlezer
