// The clipart strips "Cliparts/*.clp": each a 24-bit bitmap of 825 x 200
// pixels on white holding five cliparts of 165 x 200 side by side, in colour,
// drawn without smoothing.
#include "MakeData.h"
#include "Motieven.h"

using namespace Motieven;

namespace {

constexpr int Cel = 165, Hoogte = 200, Cellen = 5;

struct Strip {
    const char *naam;
    Motief cellen[Cellen];
};

const Strip Strips[] = {
    {"Ambacht", {Hamer, Moersleutel, Kwast, Schaar, Zaag}},
    {"Communicatie", {Telefoon, Mobiel, Envelop, Wereldbol, Spreekballon}},
    {"Kantoor", {Camera, Computer, Vulpen, Koffer, Klok}},
    {"Natuur", {Tulp, Zonnebloem, Boom, Blad, Zon}},
    {"Thuis", {Huis, Sleutel, Koffiekop, Hart, Gloeilamp}},
    {"Vervoer", {Auto, Fiets, Vrachtwagen, Vliegtuig, Zeilboot}},
};

QImage teken(const Strip &s)
{
    QImage img(Cel * Cellen, Hoogte, QImage::Format_RGB32);
    img.fill(Qt::white);
    // Hard edges: every pixel is the white background or a colour of the
    // drawing, so a paste that leaves the white out leaves no light rim.
    QPainter p(&img);
    Tekenaar t(p, Tekenaar::Kleur);
    for (int k = 0; k < Cellen; ++k) {
        // Each clipart stays inside its own cell: a pick copies exactly that cell.
        p.save();
        p.setClipRect(Cel * k, 0, Cel, Hoogte);
        Plaats(t, s.cellen[k], QPointF(Cel * k + (Cel - Breedte) / 2, (Hoogte - Motieven::Hoogte) / 2));
        p.restore();
    }
    return img;
}

bool generate(const QDir &program)
{
    const QString root = program.filePath(QStringLiteral("Cliparts"));
    QDir(root).removeRecursively(); // exactly these strips, nothing left of an older build
    bool ok = QDir().mkpath(root);
    for (const Strip &s : Strips)
        ok = SchrijfBmp(teken(s), root + QLatin1Char('/') + QLatin1String(s.naam) + QStringLiteral(".clp")) && ok;
    return ok;
}

const MakeData::Register reg("Cliparts", generate);

} // namespace
