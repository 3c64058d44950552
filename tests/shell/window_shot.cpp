// Waits on the X display for a window whose title holds a text, then saves the whole screen
// as a PNG: how the install test sees the installed program running under Xvfb.
// Qt first: Xlib defines macros (Status, Bool) that Qt's headers use as names.
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

std::string Title(Display* display, Window window) {
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr) {
    title.assign(reinterpret_cast<const char*>(data), count);
    XFree(data);
  }
  return title;
}

// The title of the first window below root whose title holds text; empty when none does.
std::string FindTitle(Display* display, Window window, const char* text, int depth) {
  const std::string title = Title(display, window);
  if (title.find(text) != std::string::npos) return title;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::string found;
  if (depth < 3 && XQueryTree(display, window, &root, &parent, &children, &count) != 0) {
    for (unsigned i = 0; i < count && found.empty(); ++i) found = FindTitle(display, children[i], text, depth + 1);
    if (children != nullptr) XFree(children);
  }
  return found;
}

bool SaveScreen(Display* display, const char* file) {
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  QImage shot(attributes.width, attributes.height, QImage::Format_RGB32);
  for (int y = 0; y < attributes.height; ++y)
    for (int x = 0; x < attributes.width; ++x) shot.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)));
  XDestroyImage(image);
  return shot.save(QString::fromLocal8Bit(file), "PNG");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fputs("usage: window_shot PNG TITLE-TEXT SECONDS\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 2;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[3]));
  while (std::chrono::steady_clock::now() < end) {
    const std::string title = FindTitle(display, DefaultRootWindow(display), argv[2], 0);
    if (!title.empty()) {
      // The map is drawn after the window has its title.
      std::this_thread::sleep_for(std::chrono::seconds(3));
      std::printf("%s\n", title.c_str());
      return SaveScreen(display, argv[1]) ? 0 : 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  SaveScreen(display, argv[1]);
  return 1;
}
