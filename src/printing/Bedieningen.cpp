/*
 * Two builders the printing windows share: a self-sizing coloured label placed at twip
 * coordinates, and an editable list that keeps typed text as typed.
 */
#include "Bedieningen.h"

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QComboBox>

namespace Bedieningen {

VbLabel *Opschrift(QWidget *parent, const QString &caption, double left, double top, Vb::Color fore,
                   const Vb::FontSpec &font)
{
    auto *l = new VbLabel(parent, QString());
    l->setAutoSizeCaption(true);
    l->setFontSpec(font);
    l->setForeColor(fore);
    l->setCaption(caption);
    Layout::Place(l, left, top);
    return l;
}

QComboBox *TypLijst(QWidget *parent, Vb::Color back, Vb::Color fore)
{
    auto *c = new QComboBox(parent);
    c->setEditable(true);
    // NoInsert keeps Enter from adding the typed text as an item, and a null completer stops
    // completion from the items.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    Layout::SetBackColor(c, back);
    Layout::SetForeColor(c, fore);
    return c;
}

} // namespace Bedieningen
