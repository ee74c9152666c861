// TRegistry: key navigation and typed value access over the registry store.
#include "platform/rtl/Registry.h"

#include <cstring>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/HiddenCharacters.h"

namespace rtl {

namespace {

// Raised by ReadInteger and ReadFloat when the value is absent, and by ReadBinaryData when the
// stored bytes do not fit the caller's buffer.
[[noreturn]] void RaiseGetDataFailed(const std::string& name)
{
    throw ERegistryException("Failed to get data for " + QuotedValue(name));
}

// Raised by WriteValue in three cases: no key is open, the key was opened read-only, or the store
// refuses the value.
[[noreturn]] void RaiseSetDataFailed(const std::string& name)
{
    throw ERegistryException("Failed to set data for " + QuotedValue(name));
}

// Raised when the value exists but holds a different kind than the reader expects, for example
// ReadInteger on an rdString value.
[[noreturn]] void RaiseInvalidDataType(const std::string& name)
{
    throw ERegistryException("Invalid data type for " + QuotedValue(name));
}

// Strips leading and trailing backslashes only and keeps inner ones: "\Software\App\" gives
// "Software\App". An empty name or one of backslashes alone gives "", which means the root key.
std::string TrimSeparators(const std::string& path)
{
    size_t first = path.find_first_not_of('\\');
    if (first == std::string::npos) return {};
    size_t last = path.find_last_not_of('\\');
    return path.substr(first, last - first + 1);
}

}  // namespace

// Works on the store that TRegistryStore::Current() returns, so registries built this way share
// one store.
TRegistry::TRegistry(unsigned access) : TRegistry(TRegistryStore::Current(), access) {}

TRegistry::TRegistry(std::shared_ptr<TRegistryStore> store, unsigned access) : FStore(std::move(store)), FAccess(access)
{
}

// CloseKey only resets this object's path and flags, so destruction writes nothing to the store.
TRegistry::~TRegistry() { CloseKey(); }

// Closes the open key first, so a path opened under the old root is never resolved against the new
// one.
void TRegistry::SetRootKey(HKEY value)
{
    CloseKey();
    FRootKey = value;
}

// A leading backslash makes the key absolute. Otherwise it is joined to the open key's path: with
// "Software\App" open, "Sub" gives "Software\App\Sub", "\Sub" gives "Sub" and "" gives
// "Software\App". With no key open, every key resolves from the root.
std::string TRegistry::Resolve(const std::string& key) const
{
    const bool absolute = !key.empty() && key[0] == '\\';
    const std::string rest = TrimSeparators(key);
    if (absolute || !FKeyOpen || FCurrentPath.empty()) return rest;
    return rest.empty() ? FCurrentPath : FCurrentPath + "\\" + rest;
}

// On failure the previously open key stays current, because the path and flags are assigned only
// after the key is found or created.
bool TRegistry::OpenKey(const std::string& key, bool canCreate)
{
    const std::string path = Resolve(key);
    if (!FStore->KeyExists(FRootKey, path)) {
        if (!canCreate || !FStore->CreateKey(FRootKey, path)) return false;
    }
    FCurrentPath = path;
    FKeyOpen = true;
    // The key can be written only when the access mask given at construction includes
    // KEY_SET_VALUE.
    FReadOnlyKey = (FAccess & KEY_SET_VALUE) == 0;
    return true;
}

// Never creates the key, and marks it read-only whatever the access mask allows.
bool TRegistry::OpenKeyReadOnly(const std::string& key)
{
    const std::string path = Resolve(key);
    if (!FStore->KeyExists(FRootKey, path)) return false;
    FCurrentPath = path;
    FKeyOpen = true;
    FReadOnlyKey = true;
    return true;
}

// Leaves the open key as it is. An empty resolved path, the root itself, raises an error rather
// than returning false.
bool TRegistry::CreateKey(const std::string& key)
{
    const std::string path = Resolve(key);
    if (path.empty() || !FStore->CreateKey(FRootKey, path)) throw ERegistryException("Failed to create key " + key);
    return true;
}

bool TRegistry::KeyExists(const std::string& key) { return FStore->KeyExists(FRootKey, Resolve(key)); }

// An empty resolved path returns false, so the root itself is never passed to the store for
// deletion.
bool TRegistry::DeleteKey(const std::string& key)
{
    const std::string path = Resolve(key);
    return !path.empty() && FStore->DeleteKey(FRootKey, path);
}

void TRegistry::CloseKey()
{
    FCurrentPath.clear();
    FKeyOpen = false;
    FReadOnlyKey = false;
}

// The list is cleared first, so a closed key or a failing store leaves it empty.
void TRegistry::GetKeyNames(TStrings& strings)
{
    strings.Clear();
    std::vector<std::string> names;
    if (FKeyOpen && FStore->GetKeyNames(FRootKey, FCurrentPath, names))
        for (const std::string& name : names) strings.Add(name);
}

void TRegistry::GetValueNames(TStrings& strings)
{
    strings.Clear();
    std::vector<std::string> names;
    if (FKeyOpen && FStore->GetValueNames(FRootKey, FCurrentPath, names))
        for (const std::string& name : names) strings.Add(name);
}

bool TRegistry::HasSubKeys()
{
    std::vector<std::string> names;
    return FKeyOpen && FStore->GetKeyNames(FRootKey, FCurrentPath, names) && !names.empty();
}

// Every reader goes through this method, so with no key open each of them behaves as if the value
// were missing.
bool TRegistry::ReadValue(const std::string& name, TRegValue& value)
{
    return FKeyOpen && FStore->GetValue(FRootKey, FCurrentPath, name, value);
}

void TRegistry::WriteValue(const std::string& name, const TRegValue& value)
{
    if (!FKeyOpen || FReadOnlyKey || !FStore->SetValue(FRootKey, FCurrentPath, name, value)) RaiseSetDataFailed(name);
}

bool TRegistry::ValueExists(const std::string& name)
{
    TRegValue value;
    return ReadValue(name, value);
}

bool TRegistry::DeleteValue(const std::string& name)
{
    return FKeyOpen && !FReadOnlyKey && FStore->DeleteValue(FRootKey, FCurrentPath, name);
}

TRegDataType TRegistry::GetDataType(const std::string& name)
{
    TRegValue value;
    return ReadValue(name, value) ? value.Kind : rdUnknown;
}

// Sizes are in bytes. A string counts one extra byte for a terminator, so "abc" gives 4. An
// integer is always 4, and a missing value gives -1.
int TRegistry::GetDataSize(const std::string& name)
{
    TRegValue value;
    if (!ReadValue(name, value)) return -1;
    switch (value.Kind) {
    case rdString:
    case rdExpandString: return static_cast<int>(value.Data.size()) + 1;
    case rdInteger: return 4;
    default: return static_cast<int>(value.Data.size());
    }
}

std::string TRegistry::ReadString(const std::string& name)
{
    TRegValue value;
    // A missing string reads as "" without raising, unlike ReadInteger and ReadFloat.
    if (!ReadValue(name, value)) return {};
    if (value.Kind != rdString && value.Kind != rdExpandString) RaiseInvalidDataType(name);
    return value.Data;
}

int TRegistry::ReadInteger(const std::string& name)
{
    TRegValue value;
    if (!ReadValue(name, value)) RaiseGetDataFailed(name);
    if (value.Kind != rdInteger) RaiseInvalidDataType(name);
    return value.Integer;
}

bool TRegistry::ReadBool(const std::string& name) { return ReadInteger(name) != 0; }

double TRegistry::ReadFloat(const std::string& name)
{
    TRegValue value;
    if (!ReadValue(name, value)) RaiseGetDataFailed(name);
    // A float is stored as exactly sizeof(double) raw binary bytes, the form WriteFloat writes, so
    // any other binary length is rejected.
    if (value.Kind != rdBinary || value.Data.size() != sizeof(double)) RaiseInvalidDataType(name);
    double result = 0;
    std::memcpy(&result, value.Data.data(), sizeof result);
    return result;
}

TDateTime TRegistry::ReadDateTime(const std::string& name) { return ReadFloat(name); }

// A missing value returns 0. An 8-byte value read into a 4-byte buffer raises instead of
// truncating.
int TRegistry::ReadBinaryData(const std::string& name, void* buffer, int size)
{
    TRegValue value;
    if (!ReadValue(name, value)) return 0;
    if (value.Kind != rdBinary) RaiseInvalidDataType(name);
    const int length = static_cast<int>(value.Data.size());
    if (length > size) RaiseGetDataFailed(name);
    if (length > 0) std::memcpy(buffer, value.Data.data(), static_cast<size_t>(length));
    return length;
}

void TRegistry::WriteString(const std::string& name, const std::string& value)
{
    WriteValue(name, TRegValue{rdString, value, 0});
}

void TRegistry::WriteExpandString(const std::string& name, const std::string& value)
{
    WriteValue(name, TRegValue{rdExpandString, value, 0});
}

void TRegistry::WriteInteger(const std::string& name, int value) { WriteValue(name, TRegValue{rdInteger, {}, value}); }

void TRegistry::WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }

void TRegistry::WriteFloat(const std::string& name, double value) { WriteBinaryData(name, &value, sizeof value); }

void TRegistry::WriteDateTime(const std::string& name, TDateTime value) { WriteFloat(name, value); }

// A size of zero or less writes an empty binary value, and the buffer is not read.
void TRegistry::WriteBinaryData(const std::string& name, const void* buffer, int size)
{
    TRegValue value{rdBinary, {}, 0};
    if (size > 0) value.Data.assign(static_cast<const char*>(buffer), static_cast<size_t>(size));
    WriteValue(name, value);
}

bool TRegistry::NotifyChange(bool watchSubtree, unsigned filter, const TEvent& event)
{
    return FKeyOpen && FStore->NotifyChange(FRootKey, FCurrentPath, watchSubtree, filter, event);
}

// If no notification can be registered, either because no key is open or because the store
// refuses, it still waits up to timeoutMs on stopEvent alone.
TRegChangeWait TRegistry::WaitForChange(bool watchSubtree, unsigned filter, TEvent& stopEvent, int timeoutMs)
{
    TEvent change(true, false);
    if (!NotifyChange(watchSubtree, filter, change)) {
        return stopEvent.WaitFor(timeoutMs) == TWaitResult::wrSignaled ? TRegChangeWait::Stopped
                                                                       : TRegChangeWait::TimedOut;
    }
    // Index 0 is stopEvent and index 1 is the change event; any other result is treated as a
    // timeout.
    const int signalled = WaitForAnyEvent({&stopEvent, &change}, timeoutMs);
    // The notification is cancelled whatever woke the wait, so the store is not left holding the
    // local event after this method returns.
    FStore->CancelNotify(change);
    switch (signalled) {
    case 0: return TRegChangeWait::Stopped;
    case 1: return TRegChangeWait::Changed;
    default: return TRegChangeWait::TimedOut;
    }
}

}  // namespace rtl
