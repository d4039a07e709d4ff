// The screens the main window can open, registered by name for its menus. The application calls
// sbScreens_Register once at start-up; a screen that is not registered here has a menu item that
// does nothing.
#pragma once

class ScreenRegistry;

void sbScreens_Register(ScreenRegistry& registry);
