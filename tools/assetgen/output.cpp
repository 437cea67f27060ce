#include "output.h"

#include "app_icon.h"
#include "catalogue.h"
#include "presentation/asset_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdio>
#include <set>

namespace ag {

bool SavePng(const QImage& img, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QImage out = img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_ARGB32)
                                       : img.convertToFormat(QImage::Format_RGB32);
    out.setDotsPerMeterX(3780);
    out.setDotsPerMeterY(3780);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QImageWriter w(&f, "png");
    w.setCompression(100); // 0..100, 100 = smallest file
    return w.write(out) && f.commit();
}

std::vector<PictureFile> AllPictureFiles() {
    std::vector<PictureFile> all;
    for (const auto& p : dv::PictureAssets())
        all.push_back({std::string(p.file), p.width, p.height});
    for (const auto& p : dv::NamedPictures())
        all.push_back({std::string(p.file), p.width, p.height});
    for (const auto& b : dv::ButtonAssets())
        for (auto s : dv::AllGlyphStates)
            all.push_back({dv::ButtonFile(b.name, s), b.width, b.height});
    return all;
}

bool WritePictures(const QString& root, const QString& only) {
    const PictureMakers makers = AllPictureMakers();
    bool ok = true;
    for (const PictureFile& e : AllPictureFiles()) {
        QString file = QString::fromStdString(e.file);
        if (!only.isEmpty() && !file.contains(only)) continue;
        auto it = makers.find(e.file);
        if (it == makers.end()) {
            std::fprintf(stderr, "no painter for %s\n", e.file.c_str());
            ok = false;
            continue;
        }
        QImage img = it->second();
        if (img.width() != e.width || img.height() != e.height) {
            std::fprintf(stderr, "%s is %dx%d, expected %dx%d\n", e.file.c_str(), img.width(),
                         img.height(), e.width, e.height);
            ok = false;
            continue;
        }
        if (!SavePng(img, root + "/" + file)) {
            std::fprintf(stderr, "cannot write %s\n", e.file.c_str());
            ok = false;
        }
    }
    return ok;
}

bool WriteResourceFile(const QString& root) {
    std::set<std::string> files;
    for (const PictureFile& e : AllPictureFiles())
        files.insert(e.file);
    for (const auto& c : dv::ClipAssets())
        files.insert(std::string(c.file));
    QString text =
        "<!DOCTYPE RCC>\n<!-- Written by tools/assetgen: every picture and clip of the game. -->\n"
        "<RCC version=\"1.0\">\n<qresource prefix=\"/assets\">\n";
    for (const std::string& f : files)
        text += QString("  <file>%1</file>\n").arg(QString::fromStdString(f));
    // The window icon, at the sizes a title bar or a task bar asks for.
    for (int size : dv::WindowIconSizes)
        text +=
            QString("  <file alias=\"icons/%1.png\">%2</file>\n").arg(size).arg(AppIconFile(size));
    text += "</qresource>\n</RCC>\n";
    QSaveFile out(root + "/assets.qrc");
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(text.toUtf8());
    return out.commit();
}

} // namespace ag
