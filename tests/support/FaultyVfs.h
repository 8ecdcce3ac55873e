/*
 * Wraps SQLite's default VFS in a second one named kName, which a connection uses only if it is
 * opened with that name. Open places a File in front of the system's own file handle, and SQLite
 * then works through the table in Methods(), whose functions forward to the system's unless the
 * current fault steps in. The fault is one static value shared by every connection and read on
 * each call, so a test can switch it while a database is open.
 */
#pragma once
// An SQLite file layer over the system's that plays a full disk or a read-only folder, so that
// tests can put a store through those faults without root or a special file system.
#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace test {

class FaultyVfs {
 public:
  static constexpr const char* kName = "pinnet-faulty";
  enum class Fault { None, DiskFull, ReadOnlyFolder };

  // Call this at least once, even with Fault::None, before opening a database with kName: it is
  // what registers the VFS.
  static void Set(Fault fault) {
    Register();
    fault_ = fault;
  }

 private:
  struct File {
    // Must stay the first member: SQLite passes back a sqlite3_file pointer, which RealOf casts to
    // File.
    sqlite3_file base;
    sqlite3_file* real;  // follows this struct in the same allocation
  };

  // Finds the default VFS. Register leaves the default unchanged, so this stays the system's layer
  // and forwarding cannot loop back here.
  static sqlite3_vfs* Real() { return sqlite3_vfs_find(nullptr); }
  static sqlite3_file* RealOf(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int Close(sqlite3_file* f) {
    int rc = RealOf(f)->pMethods ? RealOf(f)->pMethods->xClose(RealOf(f)) : SQLITE_OK;
    return rc;
  }
  static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 off) { return RealOf(f)->pMethods->xRead(RealOf(f), p, n, off); }
  static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    // Fails before any byte is written. Reads, truncation and syncing still go through, and
    // ReadOnlyFolder does not affect files already open.
    if (fault_ == Fault::DiskFull) return SQLITE_FULL;
    return RealOf(f)->pMethods->xWrite(RealOf(f), p, n, off);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 size) { return RealOf(f)->pMethods->xTruncate(RealOf(f), size); }
  static int Sync(sqlite3_file* f, int flags) { return RealOf(f)->pMethods->xSync(RealOf(f), flags); }
  static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return RealOf(f)->pMethods->xFileSize(RealOf(f), size); }
  static int Lock(sqlite3_file* f, int l) { return RealOf(f)->pMethods->xLock(RealOf(f), l); }
  static int Unlock(sqlite3_file* f, int l) { return RealOf(f)->pMethods->xUnlock(RealOf(f), l); }
  static int CheckReservedLock(sqlite3_file* f, int* out) { return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out); }
  static int FileControl(sqlite3_file* f, int op, void* arg) { return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg); }
  static int SectorSize(sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); }
  static int DeviceCharacteristics(sqlite3_file* f) { return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f)); }
  static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
    return RealOf(f)->pMethods->xShmMap(RealOf(f), page, size, extend, p);
  }
  static int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return RealOf(f)->pMethods->xShmLock(RealOf(f), offset, n, flags); }
  static void ShmBarrier(sqlite3_file* f) { RealOf(f)->pMethods->xShmBarrier(RealOf(f)); }
  static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return RealOf(f)->pMethods->xShmUnmap(RealOf(f), deleteFlag); }

  static const sqlite3_io_methods* Methods() {
    // Version 2 includes the shared-memory methods that WAL mode needs; the two null entries are
    // the memory-mapping calls of version 3.
    static const sqlite3_io_methods methods = {
        2,        Close,           Read,     Write,       Truncate,   Sync,    FileSize, Lock, Unlock, CheckReservedLock,
        FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, nullptr, nullptr};
    return &methods;
  }

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    // In a read-only folder nothing opens for writing (the system says "permission denied").
    if (fault_ == Fault::ReadOnlyFolder && (flags & SQLITE_OPEN_READWRITE)) return SQLITE_CANTOPEN;
    File* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // Zeroed so that pMethods reads as null if the system's xOpen fails before setting it.
    std::memset(file->real, 0, static_cast<size_t>(Real()->szOsFile));
    int rc = Real()->xOpen(Real(), name, file->real, flags, outFlags);
    // SQLite calls xClose after a failed open if pMethods is set, so ours is set only when the
    // system's is.
    file->base.pMethods = file->real->pMethods ? Methods() : nullptr;
    return rc;
  }
  static int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (fault_ == Fault::ReadOnlyFolder) return SQLITE_IOERR_DELETE;
    return Real()->xDelete(Real(), name, syncDir);
  }
  static int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    int rc = Real()->xAccess(Real(), name, flags, out);
    // Only the question about write access is overridden; whether a file exists is still answered
    // truthfully.
    if (fault_ == Fault::ReadOnlyFolder && flags == SQLITE_ACCESS_READWRITE) *out = 0;
    return rc;
  }
  static int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return Real()->xFullPathname(Real(), name, n, out); }

  static void Register() {
    static bool registered = [] {
      // Starts as a copy, so entries not replaced below, such as time and randomness, remain the
      // system's. It is static because SQLite keeps the pointer.
      static sqlite3_vfs vfs = *Real();
      // SQLite allocates this many bytes per file: our struct followed by the system's handle,
      // where Open points real.
      vfs.szOsFile = static_cast<int>(sizeof(File)) + Real()->szOsFile;
      vfs.zName = kName;
      vfs.pNext = nullptr;
      vfs.xOpen = Open;
      vfs.xDelete = Delete;
      vfs.xAccess = Access;
      vfs.xFullPathname = FullPathname;
      return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    }();
    (void)registered;
  }

  // Atomic, so a test may change it while another thread is inside SQLite.
  static inline std::atomic<Fault> fault_{Fault::None};
};

}  // namespace test
