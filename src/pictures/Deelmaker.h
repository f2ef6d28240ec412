#pragma once
// The background panel's part and reduction of a picture (Beeldlezer::Deel),
// made from the picture's rows as they come: of a JPEG or a PNG as they are
// decoded, of the other formats from the picture decoded whole.

#include "Beeldgeheugen.h"
#include "Beeldlezer.h"
#include "Orientatie.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstring>
#include <new>
#include <vector>

namespace Beeldlezer {

// Takes a picture's rows as they are stored, one after the other, at full
// size or at a fraction of it, and keeps of them the part that shows at the
// top left and the sums of the cells of the reduction; nothing else of the
// picture is held. The cells lie over the stored picture (they turn with it),
// and each pixel of a fraction counts for the pixels it stands for in each
// cell it reaches into.
class Deelmaker {
public:
    Deelmaker(const QSize &opgeslagen, int orientatie, const QSize &deel, const QSize &verkleining)
        : opgeslagen_(opgeslagen), orientatie_(orientatie), verkleining_(verkleining)
    {
        const QSize getoond = Orientatie::Getoond(opgeslagen, orientatie);
        uitsnede_ = Orientatie::OpgeslagenDeel(QRect(QPoint(0, 0), deel.boundedTo(getoond)), opgeslagen, orientatie);
        // The cells are never more than the stored pixels.
        const QSize cellen = Orientatie::Getoond(verkleining, orientatie).boundedTo(opgeslagen);
        kolommen_ = cellen.width();
        rijen_ = cellen.height();
        begin(1);
    }

    // The stored part that shows at the top left.
    const QRect &uitsnede() const { return uitsnede_; }
    QSize cellen() const { return QSize(kolommen_, rijen_); }

    // Rows to come at 1/`deler` of the stored size: every sum starts afresh.
    void begin(int deler)
    {
        deler_ = deler;
        kolom_ = spreiding(opgeslagen_.width(), kolommen_, deler);
        rij_ = spreiding(opgeslagen_.height(), rijen_, deler);
        som_.assign(std::size_t(kolommen_) * std::size_t(rijen_) * 3, 0);
        if (deler == 1 && deel_.isNull()) {
            deel_ = Beeldgeheugen::Nieuw(uitsnede_.size(), QImage::Format_RGB32);
            if (deel_.isNull())
                throw std::bad_alloc();
        }
    }

    // The part decoded apart, as stored.
    void zetDeel(const QImage &deel) { deel_ = deel; }

    // Row y of the stored picture at the fraction begun, opaque, of `breedte`
    // pixels. A row that is not one of the fraction's, or not as wide, is
    // not taken, and the picture is then not made.
    void rij(int y, const QRgb *pixels, int breedte)
    {
        const Spreiding &k = kolom_, &r = rij_;
        if (y < 0 || std::size_t(y) + 1 >= r.begin.size() || std::size_t(breedte) + 1 != k.begin.size()) {
            scheef_ = true;
            return;
        }
        if (deler_ == 1 && y >= uitsnede_.top() && y <= uitsnede_.bottom() && deel_.size() == uitsnede_.size())
            std::memcpy(deel_.scanLine(y - uitsnede_.top()), pixels + uitsnede_.left(),
                        std::size_t(uitsnede_.width()) * sizeof(QRgb));
        for (int i = r.begin[std::size_t(y)]; i < r.begin[std::size_t(y) + 1]; ++i) {
            quint64 *cellen = som_.data() + std::size_t(r.cel[std::size_t(i)]) * std::size_t(kolommen_) * 3;
            const quint64 hoog = quint64(r.gewicht[std::size_t(i)]);
            if (deler_ == 1) {
                // One cell a pixel, one pixel each: the common case, kept short.
                for (int x = 0; x < breedte; ++x) {
                    quint64 *c = cellen + std::size_t(k.cel[std::size_t(x)]) * 3;
                    const QRgb p = pixels[x];
                    c[0] += quint64(qRed(p)) * hoog;
                    c[1] += quint64(qGreen(p)) * hoog;
                    c[2] += quint64(qBlue(p)) * hoog;
                }
                continue;
            }
            for (int x = 0; x < breedte; ++x) {
                const QRgb p = pixels[x];
                for (int j = k.begin[std::size_t(x)]; j < k.begin[std::size_t(x) + 1]; ++j) {
                    quint64 *c = cellen + std::size_t(k.cel[std::size_t(j)]) * 3;
                    const quint64 w = hoog * quint64(k.gewicht[std::size_t(j)]);
                    c[0] += qRed(p) * w;
                    c[1] += qGreen(p) * w;
                    c[2] += qBlue(p) * w;
                }
            }
        }
    }

    // The part and the reduction, turned as the picture shows; false when a
    // row was not taken, which makes the picture unreadable.
    bool klaar(Deel &uit, Reden &reden) const
    {
        if (scheef_) {
            reden = Reden::Onleesbaar;
            return false;
        }
        // The stored pixels each cell covers: its columns times its rows.
        std::vector<quint64> breed(std::size_t(kolommen_), 0), hoog(std::size_t(rijen_), 0);
        for (int x = 0; x < opgeslagen_.width(); ++x)
            ++breed[std::size_t(celVan(x, opgeslagen_.width(), kolommen_))];
        for (int y = 0; y < opgeslagen_.height(); ++y)
            ++hoog[std::size_t(celVan(y, opgeslagen_.height(), rijen_))];
        QImage raster = Beeldgeheugen::Nieuw(QSize(kolommen_, rijen_), QImage::Format_RGB32);
        if (raster.isNull() || deel_.size() != uitsnede_.size())
            throw std::bad_alloc();
        for (int cy = 0; cy < rijen_; ++cy) {
            auto *uit2 = reinterpret_cast<QRgb *>(raster.scanLine(cy));
            for (int cx = 0; cx < kolommen_; ++cx) {
                const quint64 n = breed[std::size_t(cx)] * hoog[std::size_t(cy)];
                const quint64 *s = som_.data() + (std::size_t(cy) * std::size_t(kolommen_) + std::size_t(cx)) * 3;
                uit2[cx] = qRgb(int((s[0] + n / 2) / n), int((s[1] + n / 2) / n), int((s[2] + n / 2) / n));
            }
        }
        uit.linksBoven = Orientatie::Gedraaid(deel_, orientatie_);
        uit.verkleind = Orientatie::Gedraaid(raster, orientatie_);
        if (uit.verkleind.size() != verkleining_)
            uit.verkleind = uit.verkleind.scaled(verkleining_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (uit.linksBoven.isNull() || uit.verkleind.isNull())
            throw std::bad_alloc();
        return true;
    }

private:
    // For each column (or row) of a fraction: the cells it reaches into, and
    // how many stored pixels it stands for in each.
    struct Spreiding {
        std::vector<int> begin; // where each column's cells begin in `cel`, and the end
        std::vector<int> cel, gewicht;
    };
    static int celVan(int p, int lengte, int cellen) { return int(qint64(p) * cellen / lengte); }
    static Spreiding spreiding(int lengte, int cellen, int deler)
    {
        Spreiding s;
        const int n = (lengte + deler - 1) / deler;
        s.begin.reserve(std::size_t(n) + 1);
        for (int i = 0; i < n; ++i) {
            s.begin.push_back(int(s.cel.size()));
            for (int p = i * deler; p < std::min(lengte, i * deler + deler); ++p) {
                const int c = celVan(p, lengte, cellen);
                if (s.cel.size() > std::size_t(s.begin.back()) && s.cel.back() == c) {
                    ++s.gewicht.back();
                } else {
                    s.cel.push_back(c);
                    s.gewicht.push_back(1);
                }
            }
        }
        s.begin.push_back(int(s.cel.size()));
        return s;
    }

    QSize opgeslagen_;
    int orientatie_;
    QSize verkleining_;
    QRect uitsnede_;
    QImage deel_;
    int kolommen_ = 0, rijen_ = 0;
    int deler_ = 1;
    Spreiding kolom_, rij_;
    std::vector<quint64> som_; // red, green and blue summed over each cell
    bool scheef_ = false;      // a row was given that the fraction has no room for
};

// A row of a decoded picture (a picture of one row, of any form) to the
// maker, opaque: transparent parts on white. `rij` is room the caller keeps
// for the conversion from one row to the next.
void voerRij(const QImage &een, int y, Deelmaker &maker, std::vector<QRgb> &rij);
// A whole decoded picture's rows to the maker.
void voerRijen(const QImage &beeld, Deelmaker &maker);

} // namespace Beeldlezer
