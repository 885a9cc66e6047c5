// Owners for what Windows lends out: GDI objects, device contexts, selections and paints.
#pragma once

#include <windows.h>

#include <utility>

namespace wyn {

// How many objects and device contexts the owners hold now; the tests look for leaks with it.
inline int owned_handle_count = 0;

// A move-only owner of a handle that `Free{}(handle)` gives back.
template <class Handle, class Free>
class Owned {
public:
    Owned() = default;
    explicit Owned(Handle handle) : handle_{handle} {
        if (handle_) ++owned_handle_count;
    }
    Owned(Owned&& other) noexcept : handle_{std::exchange(other.handle_, nullptr)} {}
    Owned& operator=(Owned other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Owned() { reset(); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    void reset() {
        if (handle_) Free{}(release());
    }
    // Hands the handle to someone who will free it.
    Handle release() {
        if (handle_) --owned_handle_count;
        return std::exchange(handle_, nullptr);
    }

private:
    Handle handle_ = nullptr;
};

struct FreeGdiObject {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct FreeDc {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
struct FreeIcon {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};

using OwnedBrush = Owned<HBRUSH, FreeGdiObject>;
using OwnedPen = Owned<HPEN, FreeGdiObject>;
using OwnedFont = Owned<HFONT, FreeGdiObject>;
using OwnedBitmap = Owned<HBITMAP, FreeGdiObject>;
using OwnedRegion = Owned<HRGN, FreeGdiObject>;
using OwnedPalette = Owned<HPALETTE, FreeGdiObject>;
using OwnedDc = Owned<HDC, FreeDc>; // from CreateCompatibleDC or CreateDC
using OwnedIcon = Owned<HICON, FreeIcon>;

// The base of guards, which stay in the scope that made them.
class Pinned {
public:
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
};

// GetDC ... ReleaseDC. A null window is the screen.
class [[nodiscard]] WindowDc : Pinned {
public:
    explicit WindowDc(HWND window) : WindowDc{window, GetDC(window)} {}
    // Takes over a context from GetWindowDC or GetDCEx.
    WindowDc(HWND window, HDC dc) : window_{window}, dc_{dc} { ++owned_handle_count; }
    ~WindowDc() {
        if (dc_) ReleaseDC(window_, dc_);
        --owned_handle_count;
    }

    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// BeginPaint ... EndPaint.
class [[nodiscard]] Paint : Pinned {
public:
    explicit Paint(HWND window) : window_{window} { BeginPaint(window, &paint_); }
    ~Paint() { EndPaint(window_, &paint_); }

    HDC dc() const { return paint_.hdc; }
    const RECT& area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

// SelectObject ... and back.
class [[nodiscard]] SelectedObject : Pinned {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_{dc}, old_{object ? SelectObject(dc, object) : nullptr} {}
    ~SelectedObject() {
        if (old_) SelectObject(dc_, old_);
    }

private:
    HDC dc_;
    HGDIOBJ old_;
};

// SaveDC ... RestoreDC: every selection, colour, mode and clip region comes back.
class [[nodiscard]] SavedDc : Pinned {
public:
    explicit SavedDc(HDC dc) : dc_{dc}, level_{SaveDC(dc)} {}
    ~SavedDc() {
        if (level_ != 0) RestoreDC(dc_, level_);
    }

private:
    HDC dc_;
    int level_;
};

} // namespace wyn
