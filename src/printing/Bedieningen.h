#pragma once
// Controls the printing windows build alike.

#include "platform/Surface.h"

#include <QString>

class QComboBox;
class QWidget;
class VbLabel;

namespace Bedieningen {

// A transparent label that sizes itself to its caption, at (left, top) twips.
VbLabel *Opschrift(QWidget *parent, const QString &caption, double left, double top, Vb::Color fore,
                   const Vb::FontSpec &font = Vb::FontSpec());
// A drop-down list whose text field the user can also type into; what is
// typed stays as typed (no completion from the items, nothing added to them).
QComboBox *TypLijst(QWidget *parent, Vb::Color back, Vb::Color fore);

} // namespace Bedieningen
