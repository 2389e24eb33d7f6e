#pragma once

namespace velmora::ui::qt {

// Tells screen readers what our own widgets are, where Qt cannot tell from their classes: a
// form's window is a frame, and a label that leads to an address is a link, named by its
// caption, with the address as its description, which a screen reader can press as a click.
// Installed once for the whole program, before any window is made; calling it again does
// nothing.
void InstallAccessibleRoles();

}  // namespace velmora::ui::qt
