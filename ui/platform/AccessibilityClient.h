#pragma once

// What each platform adds to the toolkit's accessibility (ui/desktop/AccessibilityDesktop.cpp,
// ui/wasm/AccessibilityWasm.cpp).

namespace ui::detail {

// Whether an accessibility client may be listening to the change notices: on the desktop a
// screen reader on the accessibility bus; in the browser the page's own tree, always.
bool ClientListens();

// The platform's part of InstallAccessibility (the page's tree in the browser).
void StartPlatformAccessibility();

}  // namespace ui::detail
