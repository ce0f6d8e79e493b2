/*
 * Answers the app's calls to the Android database class and its cursors with SQLite files on disk.
 * One Databases object is shared by the handlers, so a handle given out by one call is recognised
 * by the next. A database must be open before a statement runs. A query is read whole into a
 * cursor, which is then walked by its own id and no longer needs the database. A failure in SQLite
 * or in a check made here leaves as a NativeError that begins with the call's text.
 */
#include "host/desktop_sql.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "engine/storage/sql_database.h"
#include "host/desktop_side.h"

namespace host {

namespace {
constexpr const char* kDatabaseClass = "com.quorvat.common.DBInterfaceKorrun";
constexpr const char* kDatabaseObject = "android.database.sqlite.SQLiteDatabase";
constexpr const char* kCursor = "android.database.Cursor";
constexpr const char* kDatabaseFolder = "databases";
// The answer of getColumnIndex for an unknown name; getString refuses it as a column.
constexpr int kNoColumn = -1;

/// A query's rows, read whole when it ran, with a position that starts before the first row.
struct Cursor {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    int position = -1;

    // Clamps to one place before the first row or one past the last, so repeated moves cannot run
    // the position away. With 3 rows, MoveTo(7) stops at 3 and answers false; with none, MoveTo(0)
    // stays at 0, which equals the count, and answers false too.
    bool MoveTo(int row) {
        int count = static_cast<int>(rows.size());
        position = std::clamp(row, -1, count);
        return position >= 0 && position < count;
    }
};

/// What the database class keeps between calls.
struct Databases {
    explicit Databases(engine::Run& run) : run(run) {}

    engine::Run& run;
    // Starts at 1 because an openId of 0 means that nothing is open. Databases and cursors draw on
    // the same counter, so no two handles share an id.
    uint64_t nextId = 1;
    engine::SqlDatabase db;
    uint64_t openId = 0;  // the handle given out for `db`; 0 while none is open
    // Keyed by the id of the cursor object the app holds. An entry stays until that object is
    // released, also after the database is closed.
    std::map<uint64_t, Cursor> cursors;

    engine::NativeObject Make(const char* className) { return {nextId++, className}; }
    std::filesystem::path Folder() const { return run.dataFolder() / kDatabaseFolder; }
    /// The open database, when the argument at `index` is its handle.
    engine::SqlDatabase& OpenAt(const engine::NativeCall& call, size_t index);
    Cursor& CursorOf(const engine::NativeCall& call);
};

/// A database file is a plain name in the databases folder, as on a phone: no folder can be reached through it.
std::filesystem::path DatabaseName(const engine::NativeCall& call) {
    const std::string& name = TextArgument(call, 0);
    // The length 3 puts the NUL character among those searched for; without it the text would end
    // there and a name holding a NUL would pass. "notes.db" is accepted, "a/notes.db" and ".." are
    // not.
    bool plain = !name.empty() && name != "." && name != ".." &&
                 name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
    if (!plain) throw engine::NativeError(call.Text() + ": a database is named by a file name without folders");
    return name;
}

// Only the handle from the latest successful OpenDB is accepted. An older one is refused although
// `db` is the same object throughout, so a stale handle cannot reach a database opened later.
engine::SqlDatabase& Databases::OpenAt(const engine::NativeCall& call, size_t index) {
    const engine::NativeObject& given = Argument(call, index).AsObject();
    if (!given || given.id != openId) throw engine::NativeError(call.Text() + ": the database is not open");
    return db;
}

// Finds the cursor by the object the method was called on, not by an argument. Adding or erasing
// other cursors leaves the returned reference valid, as map entries do not move.
Cursor& Databases::CursorOf(const engine::NativeCall& call) {
    auto it = cursors.find(call.target.id);
    if (it == cursors.end()) throw engine::NativeError(call.Text() + ": no such cursor");
    return it->second;
}

// Library failures reach the app as failures of the call, as a phone's exceptions do.
template <class Work>
engine::NativeValue Guarded(const engine::NativeCall& call, Work work) {
    // Only SqlError is translated; anything else the work throws passes through unchanged.
    try {
        return work();
    } catch (const engine::SqlError& error) {
        throw engine::NativeError(call.Text() + ": " + error.what());
    }
}

void CopyFromAsset(Databases& dbs, const engine::NativeCall& call) {
    std::filesystem::path name = DatabaseName(call);
    std::filesystem::path target = dbs.Folder() / name;
    std::error_code error;
    // Returns before the packaged file is looked up, so a database already in the folder needs no
    // packaged one.
    if (std::filesystem::exists(target, error)) return;
    auto packaged = dbs.run.assets.FindStreaming(name.string());
    if (!packaged) throw engine::NativeError(call.Text() + ": no packaged database of that name");
    // The outcome is not checked here: without the folder the copy below fails, and that error is
    // the one acted on.
    std::filesystem::create_directories(dbs.Folder(), error);
    // Copied beside and then renamed, so that a failed copy leaves no half database behind.
    std::filesystem::path partial = target;
    // The partial file sits in the same folder, so the rename stays on one file system. "notes.db"
    // is first written as "notes.db.part".
    partial += ".part";
    // Overwriting lets a new attempt replace a partial file left by an interrupted one.
    std::filesystem::copy_file(*packaged, partial, std::filesystem::copy_options::overwrite_existing, error);
    if (!error) std::filesystem::rename(partial, target, error);
    if (error) {
        // This overwrites `error`, which no longer matters: the branch is taken and the message
        // does not use it.
        std::filesystem::remove(partial, error);
        throw engine::NativeError(call.Text() + ": cannot copy the packaged database");
    }
}

void AddDatabaseCalls(const std::shared_ptr<Databases>& dbs, DesktopSide& side) {
    // The handlers below never look at which instance is calling, so all instances share the one
    // open database.
    side.Add(kDatabaseClass, "new", [dbs](auto&) { return engine::NativeValue(dbs->Make(kDatabaseClass)); });
    side.Add(kDatabaseClass, "CopyFromAsset", [dbs](auto& call) {
        CopyFromAsset(*dbs, call);
        return engine::NativeValue();
    });
    side.Add(kDatabaseClass, "OpenDB", [dbs](auto& call) {
        std::filesystem::path name = DatabaseName(call);
        return Guarded(call, [&] {
            // A folder that cannot be made shows as the file failing to open.
            std::error_code error;
            std::filesystem::create_directories(dbs->Folder(), error);
            // Cleared before opening, so that if Open throws, the previous handle is already
            // refused. The new id is stored only after the open has succeeded.
            dbs->openId = 0;
            dbs->db.Open(dbs->Folder() / name);
            engine::NativeObject made = dbs->Make(kDatabaseObject);
            dbs->openId = made.id;
            return engine::NativeValue(made);
        });
    });
    side.Add(kDatabaseClass, "CloseDB", [dbs](auto&) {
        // Statements on the old handle fail from here on, while cursors made earlier keep their
        // rows.
        dbs->db.Close();
        dbs->openId = 0;
        return engine::NativeValue();
    });
    side.Add(kDatabaseClass, "ExecSQL", [dbs](auto& call) {
        engine::SqlDatabase& db = dbs->OpenAt(call, 0);
        return Guarded(call, [&] {
            // One Step is enough for a statement that returns no rows; the temporary query ends
            // with this line.
            db.Prepare(TextArgument(call, 1), Argument(call, 2).AsStrings()).Step();
            return engine::NativeValue();
        });
    });
    side.Add(kDatabaseClass, "Query", [dbs](auto& call) {
        engine::SqlDatabase& db = dbs->OpenAt(call, 0);
        return Guarded(call, [&] {
            // Run whole now: a write takes effect here, once, and a read's rows are counted.
            engine::SqlQuery query = db.Prepare(TextArgument(call, 1), Argument(call, 2).AsStrings());
            // The names are taken before the first Step, so a query that finds nothing still knows
            // its columns.
            Cursor cursor{.columns = query.ColumnNames()};
            while (query.Step()) {
                std::vector<std::string>& row = cursor.rows.emplace_back();
                // Values are kept as text, whatever type the column has.
                for (int i = 0; i < query.RowColumnCount(); ++i) row.push_back(query.Text(i));
            }
            engine::NativeObject made = dbs->Make(kCursor);
            // Stored only after the last Step, so a query that fails partway leaves no cursor
            // behind.
            dbs->cursors[made.id] = std::move(cursor);
            return engine::NativeValue(made);
        });
    });
    // Diagnostics: they tell what arrived and run nothing.
    side.Add(kDatabaseClass, "QueryTest", [](auto& call) { return engine::NativeValue(TextArgument(call, 0)); });
    side.Add(kDatabaseClass, "QueryTest2", [](auto& call) { return engine::NativeValue(TextArgument(call, 0)); });
}

void AddCursorCalls(const std::shared_ptr<Databases>& dbs, DesktopSide& side) {
    side.Add(kCursor, "moveToFirst", [dbs](auto& call) { return engine::NativeValue(dbs->CursorOf(call).MoveTo(0)); });
    // From the starting position of -1 the first call lands on row 0, so a loop on moveToNext
    // alone visits each row.
    side.Add(kCursor, "moveToNext", [dbs](auto& call) {
        Cursor& cursor = dbs->CursorOf(call);
        return engine::NativeValue(cursor.MoveTo(cursor.position + 1));
    });
    side.Add(kCursor, "getCount",
             [dbs](auto& call) { return engine::NativeValue(static_cast<int32_t>(dbs->CursorOf(call).rows.size())); });
    side.Add(kCursor, "getColumnIndex", [dbs](auto& call) {
        const std::vector<std::string>& columns = dbs->CursorOf(call).columns;
        // The match is exact, case included; of two columns with the same name the first is found.
        auto it = std::find(columns.begin(), columns.end(), TextArgument(call, 0));
        return engine::NativeValue(static_cast<int32_t>(it == columns.end() ? kNoColumn : it - columns.begin()));
    });
    side.Add(kCursor, "getString", [dbs](auto& call) {
        Cursor& cursor = dbs->CursorOf(call);
        int column = Argument(call, 0).AsInt();
        // This is the state before the first move and after a move that answered false.
        if (cursor.position < 0 || cursor.position >= static_cast<int>(cursor.rows.size())) {
            throw engine::NativeError(call.Text() + ": the cursor is not on a row");
        }
        const std::vector<std::string>& row = cursor.rows[cursor.position];
        if (column < 0 || column >= static_cast<int>(row.size())) {
            throw engine::NativeError(call.Text() + ": no column " + std::to_string(column));
        }
        return engine::NativeValue(row[column]);
    });
    // Without this the rows of released cursors would stay in memory for as long as the state
    // lives.
    side.AddRelease(kCursor, [dbs](const engine::NativeObject& object) { dbs->cursors.erase(object.id); });
}

}  // namespace

void AddDesktopSql(engine::Run& run, DesktopSide& side) {
    // Shared by the answers, for as long as the side keeps them.
    auto dbs = std::make_shared<Databases>(run);
    AddDatabaseCalls(dbs, side);
    AddCursorCalls(dbs, side);
}

}  // namespace host
