#include <gtest/gtest.h>

#include "ui/Files.h"

namespace {

TEST(Files, AProgramHasNoExtensionAndNamesKeepTheirCase) {
  EXPECT_EQ(ui::ExecutableName("ppAlbum.exe"), "ppAlbum");
  EXPECT_EQ(ui::ExecutableName("ppalbum.EXE"), "ppalbum");
  EXPECT_EQ(ui::ExecutableName("ppAlbum"), "ppAlbum");
  EXPECT_EQ(ui::ExecutableName(".exe"), ".exe");
  EXPECT_FALSE(ui::detail::FileNamesIgnoreCase());
}

}  // namespace
