/*
 * Turns the row count of a table lookup into an answer.
 */
#include "app/sql/db_tool_base.h"

#include "engine/scene/log.h"

bool DBToolBase::FoundTables(int count) {
    engine::Log::Debug("IsExitTable:count=", count);
    return count > 0;
}
