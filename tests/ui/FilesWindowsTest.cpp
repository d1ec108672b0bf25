#include <gtest/gtest.h>

#include "ui/Files.h"

namespace {

TEST(Files, AProgramKeepsTheNameTheGameGivesAndNamesIgnoreCase) {
  EXPECT_EQ(ui::ExecutableName("ppAlbum.exe"), "ppAlbum.exe");
  EXPECT_EQ(ui::ExecutableName("ppalbum.EXE"), "ppalbum.EXE");
  EXPECT_EQ(ui::ExecutableName("ppAlbum"), "ppAlbum");
  EXPECT_TRUE(ui::detail::FileNamesIgnoreCase());
}

}  // namespace
