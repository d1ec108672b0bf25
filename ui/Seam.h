#pragma once

#include <utility>

namespace ui {

// One replaceable service: the real implementation unless a test has installed a fake.
// `Service` declares `static Service& Real();` giving the platform's own implementation.
template <class Service>
class Seam {
 public:
  static Service& Get() { return current_ ? *current_ : Service::Real(); }

  // Installs `fake` for the lifetime of this object; nests.
  class Scoped {
   public:
    explicit Scoped(Service& fake) : previous_(std::exchange(current_, &fake)) {}
    ~Scoped() { current_ = previous_; }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

   private:
    Service* previous_;
  };

 private:
  static inline Service* current_ = nullptr;
};

}  // namespace ui
