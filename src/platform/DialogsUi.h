#pragma once
// The answerer that shows real message and input boxes with Dutch buttons.

namespace Dialogs {
void InstallWindowAnswerer();
}
