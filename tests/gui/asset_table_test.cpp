// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <set>

#include "ports/sounds.h"
#include "presentation/asset_table.h"

using namespace dv;

namespace {

QString Resource(std::string_view file) {
    return QString::fromStdString(AssetResourcePath(file));
}

void ExpectPicture(std::string_view file, int width, int height) {
    QImage img(Resource(file));
    ASSERT_FALSE(img.isNull()) << file;
    EXPECT_EQ(img.size(), QSize(width, height)) << file;
}

struct WavInfo {
    int channels = 0, rate = 0, bits = 0, format = 0;
    double seconds = 0;
};

uint32_t Le(const QByteArray& b, int at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | uint8_t(b[at + i]);
    return v;
}

// Reads the format and data chunks of a RIFF/WAVE file; zeros when it is not one.
WavInfo ReadWav(const QString& path) {
    QFile f(path);
    WavInfo w;
    if (!f.open(QIODevice::ReadOnly)) return w;
    QByteArray b = f.readAll();
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return w;
    uint32_t dataBytes = 0;
    for (int at = 12; at + 8 <= b.size();) {
        QByteArray id = b.mid(at, 4);
        uint32_t size = Le(b, at + 4, 4);
        if (id == "fmt " && size >= 16 && at + 24 <= b.size()) {
            w.format = int(Le(b, at + 8, 2));
            w.channels = int(Le(b, at + 10, 2));
            w.rate = int(Le(b, at + 12, 4));
            w.bits = int(Le(b, at + 22, 2));
        } else if (id == "data") {
            dataBytes = size;
        }
        at += 8 + int(size) + int(size & 1);
    }
    if (w.rate > 0 && w.channels > 0 && w.bits > 0)
        w.seconds = double(dataBytes) / (w.rate * w.channels * (w.bits / 8));
    return w;
}

} // namespace

TEST(AssetTable, EveryPictureOfTheListLoadsAtItsSize) {
    for (const PictureAsset& p : PictureAssets())
        ExpectPicture(p.file, p.width, p.height);
    // the board backgrounds, checkers and dice the drawing selects by index
    for (int index : {2,  67, 68, 95, 96, 110, 111, 137, 138, 139, 0,   1,   15,  73,  16,  17,
                      18, 19, 26, 27, 28, 29,  32,  33,  36,  37,  134, 135, 112, 114, 155, 156})
        EXPECT_NE(FindPicture(index), nullptr) << index;
}

TEST(AssetTable, ColourVariantSlotsAndOutOfRangeIndexesAreEmpty) {
    for (int index :
         {-1, 23, 38, 49, 53, 59, 64, 74, 81, 98, 109, 113, 115, 123, 136, 140, PictureListSize})
        EXPECT_EQ(FindPicture(index), nullptr) << index;
    for (const PictureAsset& p : PictureAssets()) {
        EXPECT_GE(p.index, 0);
        EXPECT_LT(p.index, PictureListSize);
    }
}

TEST(AssetTable, NamedPicturesAndEveryButtonStateLoadAtTheirSizes) {
    for (const NamedPicture& p : NamedPictures())
        ExpectPicture(p.file, p.width, p.height);
    for (const ButtonAsset& b : ButtonAssets())
        for (GlyphState s : AllGlyphStates)
            ExpectPicture(ButtonFile(b.name, s), b.width, b.height);
    ASSERT_NE(FindNamedPicture("tile-start-screen"), nullptr);
    EXPECT_EQ(FindNamedPicture("no-such-picture"), nullptr);
    EXPECT_EQ(ButtonFile("menu", GlyphState::Hover), "buttons/menu-hover.png");
}

TEST(AssetTable, MessageIconsUseTheKeyColourWhereTransparent) {
    for (int index : {54, 124, 125, 126, 127, 128, 129, 130, 131, 132}) {
        QImage icon(Resource(FindPicture(index)->file));
        EXPECT_EQ(icon.pixel(0, 0), 0xFF272727u) << index;
        EXPECT_EQ(icon.pixel(49, 49), 0xFF272727u) << index;
    }
}

TEST(AssetTable, EveryClipIsStereo16BitPcmAtItsRateAndLength) {
    for (const ClipAsset& c : ClipAssets()) {
        WavInfo w = ReadWav(Resource(c.file));
        EXPECT_EQ(w.format, 1) << ClipName(c.clip);
        EXPECT_EQ(w.channels, 2) << ClipName(c.clip);
        EXPECT_EQ(w.bits, 16) << ClipName(c.clip);
        EXPECT_EQ(w.rate, c.rate) << ClipName(c.clip);
        EXPECT_NEAR(w.seconds, c.seconds, c.seconds * 0.25) << ClipName(c.clip);
    }
    for (int i = 0; i < SoundClipCount; ++i) {
        const auto clip = static_cast<SoundClip>(i);
        EXPECT_NE(FindClip(clip), nullptr) << ClipName(clip); // every clip has its recording
    }
}

TEST(AssetTable, ClipNamesAndFilesAreUnique) {
    std::set<SoundClip> clips;
    std::set<std::string_view> files;
    for (const ClipAsset& c : ClipAssets()) {
        EXPECT_TRUE(clips.insert(c.clip).second) << ClipName(c.clip);
        EXPECT_TRUE(files.insert(c.file).second) << c.file;
    }
}

TEST(AssetTable, AllAssetsTogetherStayUnderThirtyMegabytes) {
    qint64 total = 0;
    QDirIterator it(QStringLiteral(DORVANTA_SOURCE_DIR "/assets"), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        total += QFileInfo(it.next()).size();
    EXPECT_GT(total, 0);
    EXPECT_LT(total, 30 * 1024 * 1024);
}
