// Small X11 helper for the desktop test and bench, where xdotool falls short:
//   orlenta-x11-tool close WINDOW
//     asks a window to close as a window manager would (WM_DELETE_WINDOW), so the program ends
//     through its normal path;
//   orlenta-x11-tool first-paint TITLE RRGGBB X Y TIMEOUT_MS PROGRAM [ARGS...]
//     starts PROGRAM, waits until its visible top-level window titled TITLE shows colour RRGGBB at
//     (X, Y), prints the milliseconds since the start, then closes the window and reaps the program.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

double now_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void send_close(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

std::optional<std::string> title_of(Display* display, Window window) {
  const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, net_wm_name, 0, 1024, False, utf8, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr) {
    std::string title(reinterpret_cast<char*>(data), count);
    XFree(data);
    return title;
  }
  return std::nullopt;
}

// The viewable child of the root window titled `title` (no window manager reparents under Xvfb).
std::optional<Window> find_window(Display* display, const std::string& title) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return std::nullopt;
  std::optional<Window> found;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
    if (title_of(display, children[i]) == title) found = children[i];
  }
  if (children != nullptr) XFree(children);
  return found;
}

bool shows_colour(Display* display, Window window, int x, int y, unsigned long rgb) {
  XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  const auto channel = [&](unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) mask >>= 1, ++shift;
    return (pixel >> shift) & 0xff;
  };
  const unsigned long seen = channel(image->red_mask) << 16 | channel(image->green_mask) << 8 | channel(image->blue_mask);
  XDestroyImage(image);
  return seen == rgb;
}

int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

int close_window(Display* display, const char* id) {
  send_close(display, static_cast<Window>(std::strtoul(id, nullptr, 0)));
  return 0;
}

int first_paint(Display* display, char** argv) {
  const std::string title = argv[0];
  const unsigned long rgb = std::strtoul(argv[1], nullptr, 16);
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
  const double timeout = std::atof(argv[4]);

  const double start = now_ms();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[5], argv + 5);
    _exit(127);
  }
  if (child < 0) return 2;

  int status = 0;
  std::optional<double> painted;
  while (!painted && now_ms() - start < timeout && waitpid(child, &status, WNOHANG) == 0) {
    if (const auto window = find_window(display, title); window && shows_colour(display, *window, x, y, rgb)) {
      painted = now_ms() - start;
      send_close(display, *window);
    } else {
      usleep(2000);
    }
  }
  // The program closes its window; give it a few seconds, then stop it.
  const double closing = now_ms();
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (now_ms() - closing > 5000) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    usleep(10000);
  }
  if (!painted) {
    std::fprintf(stderr, "no paint of #%06lx at %d,%d in a window titled \"%s\"\n", rgb, x, y, title.c_str());
    return 1;
  }
  std::printf("%.1f\n", *painted);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("orlenta-x11-tool: cannot open display\n", stderr);
    return 2;
  }
  // A window may vanish between finding and reading it; that is not an error here.
  XSetErrorHandler(ignore_x_errors);
  const std::string command = argc > 1 ? argv[1] : "";
  int result = 2;
  if (command == "close" && argc == 3) {
    result = close_window(display, argv[2]);
  } else if (command == "first-paint" && argc >= 8) {
    result = first_paint(display, argv + 2);
  } else {
    std::fputs("usage: orlenta-x11-tool close WINDOW | first-paint TITLE RRGGBB X Y TIMEOUT_MS PROGRAM [ARGS...]\n",
               stderr);
  }
  XCloseDisplay(display);
  return result;
}
