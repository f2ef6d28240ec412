#pragma once
// What the windows build alike: captions, instructions, text fields,
// drop-down lists, swatches and panels, frames, scroll bars and the group of
// three colour sliders with their values and swatch. Positions and sizes in
// twips of the container.

#include "Surface.h"

#include <QString>

#include <array>
#include <functional>

class FrameBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QWidget;
class VbLabel;
class VbScrollBar;

namespace Bouw {

// A transparent label that sizes itself to its caption, at (left, top).
VbLabel *Bijschrift(QWidget *parent, const QString &caption, double left, double top, Vb::Color fore = 0,
                    const Vb::FontSpec &font = Vb::FontSpec());
// A transparent label of the given size whose caption wraps at its width:
// the instruction a window shows beside its controls.
VbLabel *Uitleg(QWidget *parent, const QString &caption, double left, double top, double width, double height,
                Vb::Color fore = 0);
// A one-line text field holding `tekst`, in the platform's colours.
QLineEdit *Tekstvak(QWidget *parent, const QString &tekst, double left, double top, double width, double height);
// The same in the given colours (the windows' fields are mostly light text on
// a very dark background).
QLineEdit *Tekstvak(QWidget *parent, const QString &tekst, Vb::Color back, Vb::Color fore, double left, double top,
                    double width, double height);
// A multi-line text box, its lines wrapped at its width or (`omslaan` false)
// as long as typed. Tab and Shift+Tab move the focus on and back, as in the
// platform's multi-line text box: a window with one is left by keyboard as
// any other, and the text takes no tab character from the keyboard.
QPlainTextEdit *Tekstvlak(QWidget *parent, bool omslaan);
// A drop-down list in the given colours (the windows' lists are light text on
// a very dark background). `typen`: the user can type into its text field;
// what is typed stays as typed (no completion, nothing added to the items).
// A width or height below 0 keeps the list's own.
QComboBox *Lijst(QWidget *parent, Vb::Color back, Vb::Color fore, bool typen = false, double left = 0,
                 double top = 0, double width = -1, double height = -1);
// A plain label in a back colour: a panel that frames a control from behind.
VbLabel *Vlak(QWidget *parent, Vb::Color back, double left, double top, double width, double height);
// A label with a single border and a back colour: a colour swatch, or the
// panel behind sliders and previews.
VbLabel *Staal(QWidget *parent, Vb::Color back, double left, double top, double width, double height);
// A frame with an etched border in the window's colour.
FrameBox *Kader(QWidget *parent, Vb::Color back, double left, double top, double width, double height,
                const QString &caption = QString());
// A check box with its caption, on the window's colour.
QCheckBox *Vinkje(QWidget *parent, const QString &caption, Vb::Color back, double left, double top, double width,
                  double height, const Vb::FontSpec &font = Vb::FontSpec());
// A control that shows numbers in a small bold face keeps its digits apart.
// Fitted to whole pixels, such a face's digits can fill their cells, or reach
// a pixel past them, so that "90" or "180" run together; the control's font
// gets the spacing between characters that leaves a blank pixel column
// between any two digits as they are drawn (a label: between its digits only,
// so that the words beside a number keep their letters together, measured
// again whenever its font changes).
void Cijferafstand(QWidget *control);
// A horizontal scroll bar from min to max at value (no notification yet);
// a click on the track moves it a tenth of its range.
VbScrollBar *Schuif(QWidget *parent, int min, int max, int value, double left, double top, double width,
                    double height = 240);
VbScrollBar *VerticaleSchuif(QWidget *parent, int min, int max, int value, double left, double top, double width,
                             double height);

// Every drag and every change of the bar calls the handler (the windows
// whose Scroll handler calls their Change handler).
void Volg(VbScrollBar *schuif, QObject *context, const std::function<void()> &handler);

// Three colour sliders (red, green, blue), the labels that show their values
// (optional) and the swatch that shows their colour.
struct KleurSchuiven {
    std::array<VbScrollBar *, 3> Schuif{};
    std::array<VbLabel *, 3> Waarde{};
    VbLabel *Staal = nullptr;

    // RGB of the three values.
    Vb::Color Kleur() const;
    // The swatch takes the colour; the label of slider `index` its value.
    void Toon(int index) const;
    // Every drag and every change of slider i calls handler(i).
    void Koppel(QObject *context, const std::function<void(int)> &handler) const;
};

} // namespace Bouw
