#include <gtest/gtest.h>

#include "platform/qt_file_dialogs.h"

using namespace dv;

TEST(QtFileDialogs, FiltersBecomeQtNameFilters) {
    EXPECT_EQ(QtFilterText("*.sav|*.sav"), QStringLiteral("*.sav (*.sav)"));
    EXPECT_EQ(QtFilterText("Dorva (.sav)|*.sav|JPEG picture (.jpg)|*.jpg"),
              QStringLiteral("Dorva (.sav) (*.sav);;JPEG picture (.jpg) (*.jpg)"));
    EXPECT_EQ(QtFilterText(""), QString());
    EXPECT_EQ(QtFilterText("odd|*.a|left over"), QStringLiteral("odd (*.a)"));
}
