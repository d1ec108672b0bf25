#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "album/Flight.h"
#include "ui/Form.h"

namespace album {

// The application title, which message boxes without a title of their own carry.
inline constexpr const char* kAppTitle = "ぽてぺんアルバム";

// The album window: four corner frames, the centre picture and one button per heroine. A
// button plays that heroine's event pictures, each shown in the middle and then flown into a
// frame.
class Form1 final : public ui::Form {
 public:
  Form1();
  void Load() override;
  void QueryUnload(bool& cancel, ui::UnloadMode mode) override;

  // The heroines' sequences.
  void Nejino();
  void Tako();
  void Yukari();
  void Nazo();

  // Shows `PictFile` in the middle and holds it there for two seconds.
  void LoadPict();
  // Fly the picture that LoadPict shows into one corner's frame.
  void Hidariue();
  void Migiue();
  void Hidarishita();
  void Migishita();
  // Waits whole seconds while the window keeps handling its events.
  void TimeWait(const std::int32_t& seconds);

  ui::CommandButton& Command1;
  ui::CommandButton& Command2;
  ui::CommandButton& Command3;
  ui::CommandButton& Command4;
  ui::ControlArray<ui::Image> Image1;
  ui::Image& Image2;

  std::string PictFile;
  std::int16_t PictLeft = 0;
  std::int16_t PictTop = 0;
  std::int16_t PictWidth = 0;
  std::int16_t PictHeight = 0;

 private:
  void PlayEight(std::span<const char* const> files);
  void Fly(const Corner& corner);
  std::int16_t Checked(std::optional<std::int16_t> value) const;
  void HideButtons();
  void ShowButtons();
};

}  // namespace album

namespace album::forms {
inline ui::FormHandle<album::Form1> Form1;
}  // namespace album::forms
