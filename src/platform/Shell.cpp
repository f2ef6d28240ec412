#include "Shell.h"

#include "Files.h"

#include <QDesktopServices>
#include <QUrl>

namespace Shell {

static Opener &opener()
{
    static Opener f;
    return f;
}

void SetOpener(Opener f) { opener() = std::move(f); }

bool IsWebadres(const QString &pathOrAddress) { return pathOrAddress.contains(QLatin1String("://")); }

bool Open(const QString &pathOrAddress)
{
    const bool web = IsWebadres(pathOrAddress);
    if (!web && !Files::FileExists(pathOrAddress))
        return false; // no viewer is started for a file that is not there
    if (opener())
        return opener()(pathOrAddress);
    // False when the desktop found no program to start for it.
    return QDesktopServices::openUrl(web ? QUrl(pathOrAddress) : QUrl::fromLocalFile(pathOrAddress));
}

} // namespace Shell
