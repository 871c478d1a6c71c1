#pragma once

// What the program tells the desktop about itself: its version, its organisation's domain, the
// id of its desktop entry (the app id a Wayland compositor matches to the entry's name and icon)
// and its icon, which every window without one of its own shows.
void UstawTozsamosc();
