#pragma once
// A top-level X11 window of the test host's own, for plug-in editors to be
// embedded in, with its picture read back.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>

#include <cstdint>
#include <cstdio>
#include <vector>

/** The pixels of a rectangle of a window (or of the screen, for the root
    window) as 0xRRGGBB, row by row; empty if they cannot be read. */
inline std::vector<uint32_t> pixels_of (Display* display, Window window, int x, int y, int width, int height)
{
    std::vector<uint32_t> pixels;
    XImage* image = XGetImage (display, window, x, y, (unsigned) width, (unsigned) height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return pixels;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.push_back ((uint32_t) XGetPixel (image, column, row) & 0xffffffu);
    XDestroyImage (image);
    return pixels;
}

/** A top-level window of the host's own on its own display connection. */
class host_window
{
public:
    host_window (int width, int height, unsigned long background) : display (XOpenDisplay (nullptr))
    {
        if (display == nullptr)
            return;
        window = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, (unsigned) width, (unsigned) height,
                                      0, 0, background);
        // Kept off screen, so that the picture is the window's own even when
        // other tests' windows lie over it on the shared display.
        int event_base = 0, error_base = 0;
        if (XCompositeQueryExtension (display, &event_base, &error_base))
            XCompositeRedirectWindow (display, window, CompositeRedirectAutomatic);
        XMapWindow (display, window);
        XSync (display, False);
    }

    ~host_window()
    {
        if (display == nullptr)
            return;
        XDestroyWindow (display, window);
        XCloseDisplay (display);
    }

    bool ok() const { return display != nullptr; }
    Window id() const { return window; }

    void resize (int width, int height)
    {
        XResizeWindow (display, window, (unsigned) width, (unsigned) height);
        XSync (display, False);
    }

    /** The window's pixels (with the windows inside it) as 0xRRGGBB. */
    std::vector<uint32_t> picture (int width, int height) { return picture_part (0, 0, width, height); }

    /** A part of the window's pixels. */
    std::vector<uint32_t> picture_part (int x, int y, int width, int height)
    {
        XSync (display, False);
        return pixels_of (display, window, x, y, width, height);
    }

private:
    Display* display = nullptr;
    Window window = 0;
};

inline void write_ppm (const char* path, const std::vector<uint32_t>& pixels, int width, int height)
{
    if (FILE* f = std::fopen (path, "wb"))
    {
        std::fprintf (f, "P6\n%d %d\n255\n", width, height);
        for (auto p : pixels)
        {
            const unsigned char rgb[3] = { (unsigned char) (p >> 16), (unsigned char) (p >> 8), (unsigned char) p };
            std::fwrite (rgb, 1, 3, f);
        }
        std::fclose (f);
    }
}

/** The window's editor area showed more than one flat colour, and none of
    the host window's own background. */
inline bool shows_an_editor (const std::vector<uint32_t>& pixels, uint32_t background)
{
    if (pixels.empty())
        return false;
    size_t uncovered = 0;
    uint32_t first = pixels.front();
    bool varied = false;
    for (auto p : pixels)
    {
        uncovered += p == background;
        varied = varied || p != first;
    }
    return uncovered == 0 && varied;
}
