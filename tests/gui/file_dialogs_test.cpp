#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "platform/qt_file_dialogs.h"

using namespace dv;

namespace {

const std::string SaveFilter = "Dorva (.sav)|*.sav|JPEG picture (.jpg)|*.jpg";

// Acts on the dialog as soon as it is open.
void WhenOpen(std::function<void(QFileDialog*)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}

} // namespace

TEST(QtFileDialogs, FiltersAndTheirExtensions) {
    EXPECT_EQ(NameFilters(SaveFilter),
              (QStringList{"Dorva (.sav) (*.sav)", "JPEG picture (.jpg) (*.jpg)"}));
    EXPECT_EQ(NameFilters("*.gam|*.gam"), QStringList{"*.gam (*.gam)"});
    EXPECT_EQ(FilterExtension(SaveFilter, 1), "sav");
    EXPECT_EQ(FilterExtension(SaveFilter, 2), "jpg");
    EXPECT_EQ(FilterExtension(SaveFilter, 3), "");
    EXPECT_EQ(FilterExtension("All|*.*", 1), "");
}

TEST(QtFileDialogs, SaveStartsInTheFolderAndTheChosenFilterGivesTheExtension) {
    QTemporaryDir dir;
    QtFileDialogs dialogs(nullptr);
    FileDialogRequest request{"Save position", SaveFilter, "sav", dir.path().toStdString(), true};
    QString title, folder;
    WhenOpen([&](QFileDialog* d) {
        title = d->windowTitle();
        folder = d->directory().absolutePath();
        auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        types->setCurrentIndex(1);
        emit types->activated(1);
        emit types->textActivated(types->itemText(1));
        d->selectFile(QStringLiteral("board"));
        QMetaObject::invokeMethod(d, "accept");
    });
    const FileDialogAnswer answer = dialogs.Save(request);
    EXPECT_EQ(title, "Save position");
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    ASSERT_TRUE(answer.Accepted);
    EXPECT_EQ(answer.FilterIndex, 2);
    EXPECT_EQ(answer.Path.filename(), "board.jpg");
}

TEST(QtFileDialogs, CancelAnswersNotAccepted) {
    QtFileDialogs dialogs(nullptr);
    WhenOpen([](QFileDialog* d) { d->reject(); });
    EXPECT_FALSE(dialogs.Open({"Load a game", "*.gam|*.gam", "gam", "/tmp", false}).Accepted);
}
