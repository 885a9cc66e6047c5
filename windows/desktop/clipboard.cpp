/*
 * Moves text between a record and the Windows clipboard as CF_TEXT. Small guard classes close the
 * clipboard and unlock memory on every way out, and failures reach the caller as not_found.
 */
#include "windows/desktop/clipboard.h"

#include "core/panels/current.h"
#include "core/text/text.h"
#include "windows/context/handles.h"
#include "windows/owners.h"
#include "wyn/records/clipboard_data.h"

namespace wyn {
namespace {

class [[nodiscard]] OpenedClipboard : Pinned {
public:
    ~OpenedClipboard() {
        if (opened_) CloseClipboard();
    }
    explicit operator bool() const { return opened_; }

private:
    // The clipboard is opened as the object is made, and closed again only if that worked.
    bool opened_ = OpenClipboard(window_handle());
};

class [[nodiscard]] LockedMemory : Pinned {
public:
    explicit LockedMemory(HGLOBAL memory) : memory_{memory}, data_{static_cast<uint8_t*>(GlobalLock(memory))} {}
    ~LockedMemory() { GlobalUnlock(memory_); }
    // Empty when the lock failed.
    Bytes bytes() const { return {data_, data_ ? GlobalSize(memory_) : 0}; }

private:
    HGLOBAL memory_;
    uint8_t* data_;
};

struct FreeGlobal {
    void operator()(HGLOBAL memory) const { GlobalFree(memory); }
};

} // namespace

bool put_clipboard_text(std::string_view text) {
    // The clipboard takes only movable memory; the extra byte holds the closing NUL.
    Owned<HGLOBAL, FreeGlobal> memory{GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)};
    if (!memory) return false;
    // The lock ends with this statement, so the memory is unlocked before the clipboard gets it.
    copy_padded(LockedMemory{memory.get()}.bytes(), text, '\0');

    const OpenedClipboard clipboard;
    // EmptyClipboard has to come before SetClipboardData, as it makes the window the clipboard's
    // owner. If a step fails, the memory is still ours and is freed on return.
    if (!clipboard || !EmptyClipboard() || !SetClipboardData(CF_TEXT, memory.get())) return false;
    memory.release(); // the clipboard's now
    return true;
}

std::optional<std::string> clipboard_text() {
    const OpenedClipboard clipboard;
    const HANDLE memory = clipboard ? GetClipboardData(CF_TEXT) : nullptr;
    if (!memory) return std::nullopt;
    // The string is copied while lock and clipboard are still held. The handle stays the
    // clipboard's and is not freed here.
    return std::string{up_to_nul(as_text(LockedMemory{memory}.bytes()))};
}

// The text belongs to the current window, so without one there is nobody to own it.
ReturnCode set_clipboard(RecordView record) {
    if (!current.window) return rc::not_found;
    return put_clipboard_text(as_text(record.part(Part::variable))) ? rc::ok : rc::not_found;
}

ReturnCode get_clipboard(RecordView record) {
    const std::optional<std::string> text = clipboard_text();
    if (!text) return rc::not_found;
    const auto length = static_cast<int32_t>(copy_bytes(record.part(Part::variable), as_bytes(*text)));
    // The record has two forms, each with its own length field.
    if (clipboard_data::is_long_form(record)) record.set(clipboard_data::var_len_l, length);
    else record.set(clipboard_data::text_len, length);
    return rc::ok;
}

} // namespace wyn
