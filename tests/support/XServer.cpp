/*
 * Runs a private Xvfb server for a test and plays the part of a desktop towards its windows. The
 * constructor forks the server and blocks until it reports its display number through a pipe, and
 * that display name is what the focus and click helpers take. Each helper opens its own short
 * connection, so no X state is kept between calls.
 */
#include "XServer.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace testsupport {

bool OnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "";
    size_t start = 0;
    while (start <= folders.size()) {
        // With no further colon, find gives npos and min turns it into the length. "/bin:/usr/bin"
        // yields 0 to 4, then 5 to 13, and start 14 ends the loop.
        const size_t end = std::min(folders.find(':', start), folders.size());
        if (access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Xvfb picks a free display itself and writes its number to the pipe.
XServer::XServer(const std::filesystem::path& folder, const std::string& screen)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return;
    }
    const std::string log = (folder / "xvfb.log").string();
    const std::string fd = std::to_string(pipeFds[1]);
    m_pid = fork();
    if (m_pid == 0) {
        close(pipeFds[0]);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        std::vector<const char*> argv = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                                         screen.c_str(), "-nolisten",  "tcp",      nullptr};
        execvp(argv[0], const_cast<char* const*>(argv.data()));
        // Unlike exit, _exit runs none of the test process's exit handlers and flushes none of its
        // copied buffers in the child.
        _exit(127);
    }
    // The parent must drop its write end: otherwise the read below would never see end of file
    // when the server dies without reporting, and would block for good.
    close(pipeFds[1]);
    std::string number;
    char c = 0;
    while (m_pid > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(pipeFds[0]);
    // The line "7" becomes ":7". A failed fork or exec leaves number empty, and so the display
    // name too.
    m_display = number.empty() ? "" : ":" + number;
}

XServer::~XServer()
{
    Kill();
}

void XServer::Kill()
{
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        // Reaps the child so that no zombie stays. The pid is then reset, which makes a second
        // call, such as the destructor's after an explicit Kill, do nothing.
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
}

void FocusNothing(const std::string& display)
{
    if (Display* x = XOpenDisplay(display.c_str())) {
        XSetInputFocus(x, None, RevertToNone, CurrentTime);
        XSync(x, False);
        XCloseDisplay(x);
    }
}

namespace {

Window ShownWindowNamed(Display* server, const std::string& title)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = None;
    // Lists just the root's direct children, bottom of the stack first, so of two shown windows
    // with the same title the lower one is found.
    XQueryTree(server, DefaultRootWindow(server), &root, &parent, &children, &count);
    for (unsigned int i = 0; i < count && found == None; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(server, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable && XFetchName(server, children[i], &name) != 0 &&
            name != nullptr && title == name) {
            found = children[i];
        }
        if (name != nullptr) {
            XFree(name);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

} // namespace

bool FocusAndClick(const std::string& display, const std::string& title, int x, int y)
{
    Display* server = XOpenDisplay(display.c_str());
    if (server == nullptr) {
        return false;
    }
    const Window window = ShownWindowNamed(server, title);
    if (window == None) {
        XCloseDisplay(server);
        return false;
    }
    XSetInputFocus(server, window, RevertToParent, CurrentTime);
    XEvent event{};
    event.xbutton.display = server;
    event.xbutton.window = window;
    event.xbutton.root = DefaultRootWindow(server);
    event.xbutton.x = x;
    event.xbutton.y = y;
    event.xbutton.button = Button1;
    event.xbutton.same_screen = True;
    for (int type : {ButtonPress, ButtonRelease}) {
        event.type = type;
        // X reports the button state as it was just before the event: none held at the press, the
        // left button held at the release.
        event.xbutton.state = type == ButtonPress ? 0 : Button1Mask;
        XSendEvent(server, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask,
                   &event);
    }
    // Waits until the server has processed the focus change and both events, so the caller need
    // not allow for requests still on their way.
    XSync(server, False);
    XCloseDisplay(server);
    return true;
}

} // namespace testsupport
