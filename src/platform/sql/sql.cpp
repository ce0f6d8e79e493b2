#include "platform/sql/sql.h"

#include "engine/native/native.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

namespace {

/// The run's way to the Android side; none is a failure of the call.
engine::Native& Android() {
    auto* native = engine::Run::Current().FindSystem<engine::Native>();
    if (!native) throw engine::NativeError("no Android side in this run");
    return *native;
}

template <class... Args>
engine::NativeValue CallJava(engine::NativeCallKind kind, const engine::NativeObject& target,
                             const std::string& className, const std::string& member, Args&&... args) {
    engine::NativeCall call{kind, className, member, {}, target};
    (call.args.emplace_back(std::forward<Args>(args)), ...);
    return Android().Invoke(call);
}

template <class... Args>
engine::NativeValue CallStatic(const std::string& method, Args&&... args) {
    return CallJava(engine::NativeCallKind::Static, {}, SqlAndroidWrapper::JAVA_CLASS, method,
                    std::forward<Args>(args)...);
}

template <class... Args>
engine::NativeValue CallMethod(const engine::NativeObject& target, const std::string& method, Args&&... args) {
    return CallJava(engine::NativeCallKind::Method, target, target.className, method, std::forward<Args>(args)...);
}

/// The text of a diagnostic's answer, for the log: "" when it gave none.
std::string TextOf(const engine::NativeValue& value) {
    return value.type() == engine::NativeType::String ? value.AsString() : value.Text();
}

void Release(engine::NativeObject& object) {
    if (!object || !engine::Run::HasCurrent()) return;
    if (auto* native = engine::Run::Current().FindSystem<engine::Native>()) native->Release(object);
    object = {};
}

}  // namespace

SqlInfo::~SqlInfo() {
    Release(obj);
}

std::unique_ptr<SqlInfo> SqlBasePlatformWrapper::DeleteTable(const std::string& tableName) {
    SqlStatement statement = SqlStatement::DeleteContents(tableName);
    return Query(statement.text, statement.values);
}

SqlAndroidWrapper::~SqlAndroidWrapper() {
    Release(objDb);
    Release(javaClass);
}

void SqlAndroidWrapper::Init() {
    if (!javaClass) javaClass = CallJava(engine::NativeCallKind::New, {}, JAVA_CLASS, "new").AsObject();
}

void SqlAndroidWrapper::CopyFromAsset(const std::string& dbfile) {
    Init();
    CallStatic("CopyFromAsset", dbfile);
}

void SqlAndroidWrapper::Open(const std::string& dbfile) {
    Init();
    engine::NativeObject opened = CallStatic("OpenDB", dbfile).AsObject();
    Release(objDb);
    objDb = opened;
}

void SqlAndroidWrapper::Close() {
    if (javaClass) CallStatic("CloseDB");
}

void SqlAndroidWrapper::ExecSQL(const std::string& sql, const SqlValues& values) {
    CallStatic("ExecSQL", objDb, sql, values);
}

std::unique_ptr<SqlInfo> SqlAndroidWrapper::Query(const std::string& sql, const SqlValues& values) {
    engine::Log::Debug("SqlAndroidWrapper:Query sql=", sql);
    auto info = std::make_unique<SqlInfo>();
    engine::NativeValue cursor = CallStatic("Query", objDb, sql, values);
    if (!cursor.IsNone()) info->obj = cursor.AsObject();
    engine::Log::Debug("Query AndroidJavaObject strtest=", TextOf(CallStatic("QueryTest", sql)));
    engine::Log::Debug("Query AndroidJavaObject strtest2=", TextOf(CallMethod(javaClass, "QueryTest2", sql)));
    engine::Log::Debug(info->obj ? "SqlAndroidWrapper:Query end" : "Query AndroidJavaObject obj is null");
    return info;
}

std::string SqlAndroidWrapper::GetString(SqlInfo* info, const std::string& key) {
    if (!info || !info->obj) return "";
    engine::NativeValue index = CallMethod(info->obj, "getColumnIndex", key);
    engine::NativeValue text = CallMethod(info->obj, "getString", index.AsInt());
    // The Android side gives none for a NULL value.
    return text.IsNone() ? std::string() : text.AsString();
}

int SqlAndroidWrapper::GetCount(SqlInfo* info) {
    if (!info || !info->obj) return 0;
    return CallMethod(info->obj, "getCount").AsInt();
}

bool SqlAndroidWrapper::MoveToFirst(SqlInfo* info) {
    if (!info || !info->obj) {
        engine::Log::Debug("MoveToFirst obj is null");
        return false;
    }
    return CallMethod(info->obj, "moveToFirst").AsBool();
}

bool SqlAndroidWrapper::MoveToNext(SqlInfo* info) {
    if (!info || !info->obj) {
        engine::Log::Debug("MoveToNext obj is null");
        return false;
    }
    return CallMethod(info->obj, "moveToNext").AsBool();
}

SqlBasePlatformWrapper& Sql::Platform() {
    if (!platform) platform = std::make_unique<SqlAndroidWrapper>();
    return *platform;
}

void Sql::CopyFromAsset(const std::string& dbfile) {
    Platform().CopyFromAsset(dbfile);
}

void Sql::Open(const std::string& dbfile) {
    Platform().Open(dbfile);
}

void Sql::Close() {
    Platform().Close();
}

std::unique_ptr<SqlInfo> Sql::Query(const std::string& sql, const SqlValues& values) {
    engine::Log::Debug("Sql:Query sql=", sql);
    return Platform().Query(sql, values);
}

void Sql::ExecSQL(const std::string& sql, const SqlValues& values) {
    engine::Log::Debug("Sql:ExecSQL sql=", sql);
    Platform().ExecSQL(sql, values);
}

bool Sql::MoveToFirst(SqlInfo* info) {
    return Platform().MoveToFirst(info);
}

bool Sql::MoveToNext(SqlInfo* info) {
    return Platform().MoveToNext(info);
}

std::string Sql::GetString(SqlInfo* info, const std::string& key) {
    return Platform().GetString(info, key);
}

int Sql::GetCount(SqlInfo* info) {
    return Platform().GetCount(info);
}

std::unique_ptr<SqlInfo> Sql::ReadFullTable(const std::string& tableName) {
    return Platform().ReadFullTable(tableName);
}

std::unique_ptr<SqlInfo> Sql::DeleteTable(const std::string& tableName) {
    return Platform().DeleteTable(tableName);
}

bool Sql::IsExitTable(const std::string& name) {
    return Platform().IsExitTable(name);
}

void Sql::Insert(const std::string& /*tableName*/, const SqlValues& /*values*/) {}

void Sql::Update(const std::string& /*tableName*/, const SqlNames& /*cols*/, const SqlValues& /*colsValues*/,
                 const std::string& /*selectKey*/, const std::string& /*selectValue*/) {}

void Sql::Delete(const std::string& /*tableName*/, const SqlNames& /*cols*/, const SqlValues& /*colsvalues*/) {}

void Sql::CreateTable(const std::string& name, const SqlNames& col, const SqlNames& colType) {
    if (auto statement = SqlStatement::CreateTable(name, col, colType)) Query(statement->text, statement->values);
}

void Sql::SelectWhere(const std::string& tableName, const SqlNames& items, const SqlNames& col,
                      const SqlNames& operation, const SqlValues& values) {
    if (auto statement = SqlStatement::SelectWhere(tableName, items, col, operation, values)) {
        Query(statement->text, statement->values);
    }
}
