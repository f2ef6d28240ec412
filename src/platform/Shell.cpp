#include "Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace Shell {

static std::function<void(const QString &)> &opener()
{
    static std::function<void(const QString &)> f;
    return f;
}

void SetOpener(std::function<void(const QString &)> f) { opener() = std::move(f); }

void Open(const QString &pathOrAddress)
{
    if (opener()) {
        opener()(pathOrAddress);
        return;
    }
    const bool web = pathOrAddress.contains(QLatin1String("://"));
    const QUrl url = web ? QUrl(pathOrAddress) : QUrl::fromLocalFile(pathOrAddress);
    QDesktopServices::openUrl(url); // the result is not looked at
}

} // namespace Shell
