/*
 * Lists the dialogs visible on an X display by asking the server directly, over a connection of
 * its own that lasts for one call. ShownDialogs walks the root window's direct children and keeps
 * the viewable ones that IsDialog recognises by their window type property.
 */
#include "DialogWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace testsupport {
namespace {

bool IsDialog(Display* display, Window window)
{
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    bool found = false;
    // The property is a list of types, of which up to 16 are read. Xlib returns items of format 32
    // as longs, which is why the buffer can be read as Atom even where a long has 64 bits. A
    // window without the property reports format 0 and is no dialog.
    if (XGetWindowProperty(display, window, type, 0, 16, False, XA_ATOM, &actualType, &format,
                           &count, &after, &value) == Success &&
        value != nullptr && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(value);
        for (unsigned long i = 0; i < count; ++i) {
            found = found || atoms[i] == dialog;
        }
    }
    if (value != nullptr) {
        XFree(value);
    }
    return found;
}

} // namespace

DialogWindows ShownDialogs(const std::string& name)
{
    DialogWindows shown;
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr) {
        // Here screenWidth is still 0, which tells an unreachable display from one that shows no
        // dialogs.
        return shown;
    }
    shown.screenWidth = DisplayWidth(display, DefaultScreen(display));
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable && IsDialog(display, children[i])) {
            // Attributes give the position relative to the parent, which is the root here, so x
            // and y are screen coordinates.
            shown.dialogs.push_back(
                {attributes.x, attributes.y, attributes.width, attributes.height});
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    XCloseDisplay(display);
    return shown;
}

} // namespace testsupport
