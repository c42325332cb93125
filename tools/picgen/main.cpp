// picgen: draws the bank's question pictures and the program's fixed pictures.
//
//   picgen <repo-root> [name-filter]
//
// Stills are written as JPEG (quality 92), animations as GIF: frames are rendered to PNG
// and assembled with ImageMagick's `convert`, then optimised with `gifsicle` when present.
#include "picgen.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace picgen {
QString cjkFamily() { return QStringLiteral("Noto Sans CJK SC"); }
}  // namespace picgen

using namespace picgen;

static bool renderStill(const Still &s, const QString &dir) {
    QImage img(s.width, s.height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    s.draw(p, s.width, s.height);
    p.end();
    const QString path = dir + '/' + s.name;
    const bool png = s.name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    return img.save(path, png ? "PNG" : "JPEG", png ? -1 : 92);
}

static bool renderAnimation(const Animation &a, const QString &dir) {
    QTemporaryDir tmp;
    if (!tmp.isValid()) return false;
    QStringList args{"-delay", QString::number(a.delayMs / 10), "-loop", "0"};
    for (int i = 0; i < a.frames; ++i) {
        QImage img(a.width, a.height, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        a.draw(p, a.width, a.height, i, a.frames);
        p.end();
        const QString f = tmp.filePath(QString("f%1.png").arg(i, 3, 10, QChar('0')));
        if (!img.save(f, "PNG")) return false;
        args << f;
    }
    const QString out = dir + '/' + a.name;
    args << "-layers" << "Optimize" << out;
    if (QProcess::execute("convert", args) != 0) return false;
    QProcess::execute("gifsicle", {"-b", "-O2", "--colors", "128", out});
    return QFileInfo::exists(out);
}

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 2) {
        err << "usage: picgen <repo-root> [name-filter]\n";
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    Registry bank{{}, {}, root + "/bank/pictures"};
    Registry fixed{{}, {}, root + "/resources/pictures"};
    registerSigns(bank);
    registerScenes(bank);
    registerFixed(fixed);

    int failures = 0, written = 0;
    for (Registry *r : {&bank, &fixed}) {
        QDir().mkpath(r->outputDir);
        for (const Still &s : r->stills) {
            if (!filter.isEmpty() && !s.name.contains(filter)) continue;
            if (renderStill(s, r->outputDir)) ++written;
            else { err << "failed: " << s.name << '\n'; ++failures; }
        }
        for (const Animation &a : r->animations) {
            if (!filter.isEmpty() && !a.name.contains(filter)) continue;
            if (renderAnimation(a, r->outputDir)) ++written;
            else { err << "failed: " << a.name << '\n'; ++failures; }
        }
    }
    err << written << " pictures written, " << failures << " failed\n";
    return failures == 0 ? 0 : 1;
}
