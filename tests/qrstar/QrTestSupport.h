#pragma once
// What the QR-code and star tests share: reading a code back with a real
// decoder, and the mouse as a user moves it over a drawing area.

#include "support/TestSupport.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace QrTest {

// The text zbarimg reads from a picture file; nothing when it finds no code.
// The decoder comes from Debian's zbar-tools (scripts/setup.sh installs it).
inline std::optional<QString> Lees(const QString &file)
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty()) {
        ADD_FAILURE() << "zbarimg is missing: run scripts/setup.sh (package zbar-tools)";
        return std::nullopt;
    }
    QProcess p;
    p.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    QByteArray out = p.readAllStandardOutput();
    if (out.endsWith('\n'))
        out.chop(1);
    return QString::fromUtf8(out);
}

// The same for a picture in memory.
inline std::optional<QString> Lees(const QImage &beeld)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("code.png"));
    if (!beeld.save(file))
        return std::nullopt;
    return Lees(file);
}

// The controls of a window that reach beyond its client area.
inline QStringList Buiten(const QWidget *venster)
{
    QStringList buiten;
    for (const QWidget *w : venster->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && !venster->rect().contains(w->geometry()))
            buiten << QStringLiteral("%1 %2,%3 %4x%5")
                          .arg(QString::fromLatin1(w->metaObject()->className()))
                          .arg(w->x())
                          .arg(w->y())
                          .arg(w->width())
                          .arg(w->height());
    return buiten;
}

using TestSupport::Muis;
using TestSupport::Sleep;

inline void RechtsKlik(QWidget *w, QPoint p) { TestSupport::Klik(w, p, Qt::RightButton); }

} // namespace QrTest
