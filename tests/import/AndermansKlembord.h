#pragma once
// A clipboard as an X11 window system holds what another program offers.
// The program asks the owner what it offers, then for the bytes of each type
// it wants, each question waiting for the owner's answer; when it asks for a
// picture, Qt asks for the types its readers know in turn and decodes the
// first bytes it gets. An owner that does not answer (a type it offers
// without bytes, or no answer to what it offers) keeps the program waiting
// five seconds a question: here each such wait is counted, not waited.

#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace ImportTest {

class AndermansKlembord : public QMimeData {
public:
    // What the program asked of the owner, in order, and how often it waited
    // for an answer that did not come.
    struct Vragen {
        QStringList gevraagd;
        int wachten = 0;
    };
    // The bytes of each type offered; null bytes: offered, but never answered.
    // An owner that does not `antwoordt` answers not even what it offers.
    explicit AndermansKlembord(std::vector<std::pair<QString, QByteArray>> aanbod,
                               std::shared_ptr<Vragen> vragen = std::make_shared<Vragen>(), bool antwoordt = true)
        : aanbod_(std::move(aanbod)), vragen_(std::move(vragen)), antwoordt_(antwoordt)
    {
    }
    QStringList formats() const override
    {
        if (!antwoordt_) {
            ++vragen_->wachten;
            return {};
        }
        QStringList soorten;
        for (const auto &[soort, bytes] : aanbod_)
            soorten << soort;
        for (const auto &[soort, bytes] : aanbod_)
            if (QtLeest(soort))
                return soorten << QStringLiteral("application/x-qt-image");
        return soorten;
    }
    bool hasFormat(const QString &soort) const override { return formats().contains(soort); }

protected:
    QVariant retrieveData(const QString &soort, QMetaType) const override
    {
        if (soort == QLatin1String("application/x-qt-image")) {
            for (const auto &[s, bytes] : aanbod_)
                if (QtLeest(s))
                    if (const QByteArray b = vraag(s); !b.isEmpty())
                        return QImage::fromData(b);
            return QVariant();
        }
        const QByteArray b = vraag(soort);
        return b.isNull() ? QVariant() : QVariant(b);
    }

private:
    static bool QtLeest(const QString &soort) { return QImageReader::supportedMimeTypes().contains(soort.toLatin1()); }
    QByteArray vraag(const QString &soort) const
    {
        vragen_->gevraagd << soort;
        for (const auto &[s, bytes] : aanbod_)
            if (s == soort) {
                if (bytes.isNull())
                    ++vragen_->wachten;
                return bytes;
            }
        return QByteArray();
    }

    std::vector<std::pair<QString, QByteArray>> aanbod_;
    std::shared_ptr<Vragen> vragen_;
    bool antwoordt_;
};

} // namespace ImportTest
