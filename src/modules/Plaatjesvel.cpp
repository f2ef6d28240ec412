/*
 * Reads a picture sheet from below the program folder into a holder surface, finds where a
 * numbered cell of a regular grid starts, and copies one cell into a target surface, clearing the
 * target rectangle to its BackColor first.
 */
#include "Plaatjesvel.h"

#include "Bibliotheek.h"
#include "platform/Files.h"
#include "platform/Gdi.h"

#include <QPainter>

namespace Plaatjesvel {

bool Laad(Vb::Surface &houder, const QString &relatief, QSize minimum)
{
    const QImage vel = Beeldlezer::LeesAfbeelding(Files::InProgramFolder(relatief), Bibliotheek::PlaatjeGrens);
    if (vel.isNull() || vel.width() < minimum.width() || vel.height() < minimum.height())
        return false;
    houder.setImage(vel);
    return true;
}

QPoint Hoek(int nummer, int perRij, int stapX, int stapY)
{
    if (perRij < 1 || nummer < 0)
        return QPoint(0, 0);
    // Cells fill each row left to right: cell 5 with 4 per row and steps of 100 lies at (100,
    // 100).
    return QPoint(stapX * (nummer % perRij), stapY * (nummer / perRij));
}

void KopieerCel(Vb::Surface &doel, int x, int y, const QImage &vel, QPoint hoek, int breedte, int hoogte)
{
    if (breedte < 1 || hoogte < 1)
        return;
    QImage &beeld = doel.image();
    {
        QPainter p(&beeld);
        // The fill covers the part of the rectangle that the sheet cannot supply.
        p.fillRect(QRect(x, y, breedte, hoogte), QColor::fromRgb(Vb::ToQRgb(doel.BackColor)));
    }
    if (!vel.isNull())
        Gdi::StretchBltImage(beeld, x, y, breedte, hoogte, vel, hoek.x(), hoek.y(), breedte, hoogte, Gdi::SRCCOPY);
    doel.changed();
}

} // namespace Plaatjesvel
