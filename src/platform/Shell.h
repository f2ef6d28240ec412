#pragma once
// Opening a document or web address with the program the desktop has for it.

#include <QString>

#include <functional>

namespace Shell {

// True for a web address ("https://..."), false for a file path.
bool IsWebadres(const QString &pathOrAddress);
// Opens a web address, or a file path that names a regular file, with the
// desktop's program for it. False when it could not: the file is missing or
// the desktop has no program for it (no web browser, no document viewer).
bool Open(const QString &pathOrAddress);
// The desktop's part of Open (a file reaches it only when it exists); tests
// put an opener of their own in its place, an empty one puts the desktop back.
using Opener = std::function<bool(const QString &pathOrAddress)>;
void SetOpener(Opener opener);

} // namespace Shell
