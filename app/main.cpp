/*
 * Makes the toolkit on the desktop driver; the shell's run result becomes the exit code.
 */
#include "app/shell.h"
#include "gui/gui.h"

int main() {
  strohvik::TGui gui(strohvik::CreateDesktopSystemDriver());
  strohvik::TShell shell(gui);
  return shell.Run();
}
