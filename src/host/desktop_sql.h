#pragma once
/// The desktop's answer to the database class of the Android side (`com.quorvat.common.DBInterfaceKorrun`), on real
/// SQLite files in the data folder's "databases/". `OpenDB` gives a database object, `Query` a cursor object whose
/// methods (`moveToFirst`, `moveToNext`, `getCount`, `getColumnIndex`, `getString`) walk the rows as a phone's
/// cursor does, from before the first row; `ExecSQL` runs a statement that returns no rows. Every value arrives in
/// the call's list of texts and is bound to a placeholder.
///
///     AddDesktopSql(run, side);   // once, by DesktopSide
///
/// One database is open at a time, as the class's static `CloseDB` has no argument to say which. A statement sent
/// through `Query` that writes takes effect once, when the query runs; `QueryTest` and `QueryTest2` only say what
/// they got. A database file is named without folders, and `CopyFromAsset` leaves a database that is there already
/// as it is, so that nothing stored is lost.

namespace engine {
class Run;
}

namespace host {

class DesktopSide;

void AddDesktopSql(engine::Run& run, DesktopSide& side);

}  // namespace host
