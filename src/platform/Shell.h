#pragma once
// Opening a document or web address with the program the desktop has for it.

#include <QString>

#include <functional>

namespace Shell {

// Opens a file path or a web address; reports nothing, whatever happens.
void Open(const QString &pathOrAddress);
// Tests replace the opener to see what would be opened.
void SetOpener(std::function<void(const QString &)> opener);

} // namespace Shell
