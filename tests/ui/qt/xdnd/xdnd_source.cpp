// A drag source that does what a file manager does when the user drags files onto a window:
// the XDND protocol (version 5) over Xlib, offering the files as text/uri-list. Built only for
// the tests.
//
// xdnd_source [--move | --move-only] WINDOW X Y URI...
//   --move       propose a move (a Shift-drag) while offering copy and move, as file managers do
//   --move-only  propose a move and offer nothing else
//   WINDOW  the target's top-level X window (decimal or 0x hex)
//   X Y     where the pointer lets go, in that window's coordinates
//   URI     the files, as "file://" URIs, in the order the user selected them
// Prints the action the target answered, "status <atom>" and "finished <atom>", on the standard
// output. Exit status: 0 when the target accepted and finished the drop; 2 bad arguments, 3 the
// window is not XDND aware, 4 the target refused the drop, 5 no answer in time.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Interns each atom the protocol uses once at start-up; with False as the last argument a name the
// server does not know yet is created rather than returned as None.
struct Atoms {
    explicit Atoms(Display* display)
        : aware(XInternAtom(display, "XdndAware", False)),
          selection(XInternAtom(display, "XdndSelection", False)),
          enter(XInternAtom(display, "XdndEnter", False)),
          position(XInternAtom(display, "XdndPosition", False)),
          status(XInternAtom(display, "XdndStatus", False)),
          drop(XInternAtom(display, "XdndDrop", False)),
          finished(XInternAtom(display, "XdndFinished", False)),
          leave(XInternAtom(display, "XdndLeave", False)),
          copy(XInternAtom(display, "XdndActionCopy", False)),
          move(XInternAtom(display, "XdndActionMove", False)),
          action_list(XInternAtom(display, "XdndActionList", False)),
          uri_list(XInternAtom(display, "text/uri-list", False)),
          targets(XInternAtom(display, "TARGETS", False)) {}
    Atom aware, selection, enter, position, status, drop, finished, leave, copy, move, action_list,
        uri_list, targets;
};

// Sends a 32-bit ClientMessage carrying five longs straight to the target window; with an empty
// event mask Xlib delivers it to the client that created that window. The flush makes it leave at
// once, since the main loop may next sit in poll.
void Send(Display* display, Window target, Atom type, long l0, long l1, long l2, long l3, long l4) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = display;
    event.xclient.window = target;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = l0;
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    event.xclient.data.l[3] = l3;
    event.xclient.data.l[4] = l4;
    XSendEvent(display, target, False, NoEventMask, &event);
    XFlush(display);
}

// A server timestamp: the time of a property change on our own window.
Time ServerTime(Display* display, Window window) {
    // Appending zero bytes still changes the property and produces a PropertyNotify stamped with
    // the server time; this only works because main selected PropertyChangeMask on the window
    // beforehand, otherwise XWindowEvent would block for ever.
    XChangeProperty(display, window, XA_WM_NAME, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XFlush(display);
    XEvent event{};
    do {
        XWindowEvent(display, window, PropertyChangeMask, &event);
    } while (event.type != PropertyNotify);
    return event.xproperty.time;
}

// Reads one item of XdndAware and returns -1 when the property is missing, holds another type or
// is empty; otherwise the protocol version stored in it.
long AwareVersion(Display* display, Window target, Atom aware) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long version = -1;
    if (XGetWindowProperty(display, target, aware, 0, 1, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        type == XA_ATOM && count == 1) {
        // A format-32 property comes back as an array of Atom-sized values, so the version is read
        // as an Atom.
        version = static_cast<long>(*reinterpret_cast<Atom*>(data));
    }
    if (data != nullptr) {
        XFree(data);
    }
    return version;
}

// Replies to the target's request for the selection's data: text/uri-list gets the URI lines,
// TARGETS gets the two offered targets, and any other target gets a reply with property None,
// which tells the requestor the conversion failed.
void AnswerRequest(Display* display, const Atoms& atoms, const XSelectionRequestEvent& request,
                   const std::string& uris) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = None;
    // A requestor that names no property gets the data in the property named like the target.
    const Atom property = request.property != None ? request.property : request.target;
    if (request.target == atoms.uri_list) {
        XChangeProperty(display, request.requestor, property, atoms.uri_list, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(uris.data()),
                        static_cast<int>(uris.size()));
        reply.xselection.property = property;
    } else if (request.target == atoms.targets) {
        const Atom offered[] = {atoms.targets, atoms.uri_list};
        XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), 2);
        reply.xselection.property = property;
    }
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
    XFlush(display);
}

// An action of 0 is None and is printed as such; each line is flushed at once so it reaches the
// pipe before the process goes on or exits.
void PrintAction(Display* display, const char* what, long action) {
    char* name = action != 0 ? XGetAtomName(display, static_cast<Atom>(action)) : nullptr;
    std::printf("%s %s\n", what, name != nullptr ? name : "None");
    std::fflush(stdout);
    if (name != nullptr) {
        XFree(name);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The option is recognised only as the first argument; after the shift argv[1] is always the
    // window.
    const std::string option = argc > 1 ? argv[1] : "";
    const bool move = option == "--move" || option == "--move-only";
    const bool move_only = option == "--move-only";
    if (move) {
        --argc;
        ++argv;
    }
    // WINDOW, X, Y and at least one URI are needed, so argc must be at least 5 after the shift.
    if (argc < 5) {
        std::fprintf(stderr, "usage: xdnd_source [--move | --move-only] WINDOW X Y URI...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xdnd_source: no X display\n");
        return 2;
    }
    const Atoms atoms(display);
    // Base 0 takes both decimal and 0x-prefixed hex.
    const auto target = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    std::string uris;
    for (int i = 4; i < argc; ++i) {
        uris += std::string(argv[i]) + "\r\n";
    }

    const long version = AwareVersion(display, target, atoms.aware);
    if (version < 3) {
        std::fprintf(stderr, "xdnd_source: the window is not XDND aware\n");
        return 3;
    }
    // Speaks the lower of the target's version and 5, e.g. a target at 4 is spoken to at 4.
    const long used = std::min(version, 5L);
    const Window root = DefaultRootWindow(display);
    // An unmapped 1x1 window that owns XdndSelection, is named as the source in every message and
    // receives the selection requests.
    const Window source = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, source, PropertyChangeMask);
    // The same timestamp is used for taking the selection and in Position and Drop, so the
    // target's request matches the ownership.
    const Time time = ServerTime(display, source);
    XSetSelectionOwner(display, atoms.selection, source, time);
    // Move is listed first, so with --move-only a count of 1 leaves move as the only action
    // offered.
    if (move) {
        const Atom offered[] = {atoms.move, atoms.copy};
        XChangeProperty(display, source, atoms.action_list, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), move_only ? 1 : 2);
    }
    const Atom proposed = move ? atoms.move : atoms.copy;

    int root_x = 0;
    int root_y = 0;
    Window child = None;
    // Position carries root coordinates, so the point in the target window is translated to the
    // root.
    XTranslateCoordinates(display, target, root, x, y, &root_x, &root_y, &child);
    const auto src = static_cast<long>(source);
    // Enter: the version sits in the top byte of l1, and bit 0 of l1 stays clear, so the types are
    // the ones in l2 to l4, here text/uri-list alone.
    Send(display, target, atoms.enter, src, used << 24, static_cast<long>(atoms.uri_list), 0, 0);
    // x goes in the high 16 bits and y in the low, e.g. (100, 40) becomes 0x00640028; l4 is the
    // action proposed.
    Send(display, target, atoms.position, src, 0, (static_cast<long>(root_x) << 16) | root_y,
         static_cast<long>(time), static_cast<long>(proposed));

    // Only the first Status sends Drop; any Status that follows is ignored.
    bool dropped = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        // Waits up to 50 ms for the connection to become readable, so the deadline is checked
        // again even when no events come.
        if (XPending(display) == 0) {
            pollfd wait{ConnectionNumber(display), POLLIN, 0};
            ::poll(&wait, 1, 50);
            continue;
        }
        XEvent event{};
        XNextEvent(display, &event);
        // Requests are answered whenever they come, including after Drop while the target fetches
        // the URIs.
        if (event.type == SelectionRequest) {
            AnswerRequest(display, atoms, event.xselectionrequest, uris);
        } else if (event.type == ClientMessage && event.xclient.message_type == atoms.status &&
                   !dropped) {
            PrintAction(display, "status", event.xclient.data.l[4]);
            // Bit 0 of l1 is the target's acceptance; when clear the drag is ended with Leave and
            // the exit status is 4.
            if ((event.xclient.data.l[1] & 1) == 0) {
                Send(display, target, atoms.leave, src, 0, 0, 0, 0);
                std::fprintf(stderr, "xdnd_source: the target refused the drop\n");
                return 4;
            }
            Send(display, target, atoms.drop, src, 0, static_cast<long>(time), 0, 0);
            dropped = true;
        } else if (event.type == ClientMessage && event.xclient.message_type == atoms.finished) {
            PrintAction(display, "finished", event.xclient.data.l[2]);
            XCloseDisplay(display);
            return 0;
        }
    }
    // The deadline passed without a Finished, whether or not a Status came.
    std::fprintf(stderr, "xdnd_source: no answer from the target\n");
    return 5;
}
