#include "TestSupport.h"

#include "modules/Algemeen.h"
#include "platform/Files.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace TestSupport {

ScriptedDialogs::ScriptedDialogs()
{
    Dialogs::SetAnswerer([this](const Dialogs::Request &r) {
        requests.push_back(r);
        if (answers.empty()) {
            Dialogs::Answer a;
            a.button = (r.buttons & 7) == Dialogs::vbOKOnly ? Dialogs::vbOK
                       : (r.buttons & 7) == Dialogs::vbYesNo ? Dialogs::vbNo
                                                             : Dialogs::vbCancel;
            if (r.kind == Dialogs::Request::Input)
                a.button = Dialogs::vbCancel;
            return a;
        }
        Dialogs::Answer a = answers.front();
        answers.pop_front();
        return a;
    });
}

ScriptedDialogs::~ScriptedDialogs() { Dialogs::SetAnswerer(nullptr); }

void ScriptedDialogs::answer(int button, const QString &text) { answers.push_back({button, text}); }

TempProgramFolder::TempProgramFolder() : previous(Files::ProgramFolder()) { Files::SetProgramFolder(dir.path()); }

TempProgramFolder::~TempProgramFolder() { Files::SetProgramFolder(previous); }

QString TempProgramFolder::file(const QString &relative) const { return QDir(dir.path()).filePath(relative); }

void TempProgramFolder::copyShipped(const QString &relative) const
{
    const QString from = QDir(ShippedProgramFolder()).filePath(relative);
    const QString to = file(relative);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QDir().mkpath(to);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + src.mid(from.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(dst);
        else
            QFile::copy(src, dst);
    }
}

void SaveScreenshot(const QString &file)
{
    Algemeen::Wacht(0.5f); // let the windows map and paint
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(screen.save(QDir(qEnvironmentVariable("SHOTS_DIR")).filePath(file)));
}

QString ShippedProgramFolder() { return QStringLiteral(PROGRAM_DIR); }

Vb::Surface FromRows(const std::vector<std::string> &rows, const std::vector<std::pair<char, Vb::Color>> &legend)
{
    const int h = int(rows.size());
    const int w = h ? int(rows.front().size()) : 0;
    Vb::Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (const auto &[ch, c] : legend)
                if (rows[std::size_t(y)][std::size_t(x)] == ch)
                    s.image().setPixel(x, y, Vb::ToQRgb(c));
    return s;
}

std::vector<std::string> ToRows(const QImage &img, const std::vector<std::pair<char, Vb::Color>> &legend)
{
    std::vector<std::string> out;
    for (int y = 0; y < img.height(); ++y) {
        std::string row;
        for (int x = 0; x < img.width(); ++x) {
            const Vb::Color c = PixelAt(img, x, y);
            char ch = '?';
            for (const auto &[k, v] : legend)
                if (v == c)
                    ch = k;
            row.push_back(ch);
        }
        out.push_back(row);
    }
    return out;
}

Vb::Color PixelAt(const QImage &img, int x, int y) { return Vb::FromQRgb(img.pixel(x, y)); }

int CountColour(const QImage &img, Vb::Color c, QRect area)
{
    if (area.isNull())
        area = img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PixelAt(img, x, y) == c)
                ++n;
    return n;
}

} // namespace TestSupport
