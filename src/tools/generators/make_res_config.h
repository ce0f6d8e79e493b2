#pragma once
/// The resource-table generator: scans the project's template and picture folders and rewrites the key tables that
/// the app reads at run time (key_tables.h), so that every template and picture is reachable by its file name. It runs
/// once when the app starts in the editor (`MainEditor::main().Init()`, called by the root scene); never on a device.
///
///     MakeResConfig::main().MakeConfigPrefabAndImage();               // the project's own tables
///     MakeResConfig::main().MakeConfigPrefabAndImage(otherAssetsDir);  // the same for another copy of the tree
///
/// Keys are file names without folder and extension; paths are relative to the resources folder (which also holds
/// the framework's common folder, "Common/"), or for the pack's table to the pack's cloud-resource folder. Folders
/// are listed in name order, so a table comes out the same on every machine; a name found twice keeps the path listed
/// last, and a ".jpg" wins over a ".png" of the same name. Every table is written whole or not at all.

#include <string>

#include "app/core/singleton.h"

class MainEditor : public Singleton<MainEditor> {
public:
    bool isInited = false;

    /// The first call in a run writes the tables; later calls do nothing. (The run also calls it when it makes the
    /// singleton, so the first `MainEditor::main()` of a run is what generates.)
    void Init();
};

class MakeResConfig : public Singleton<MakeResConfig> {
public:
    void Init() {}

    /// The template tables, then the image tables, of the Assets folder `dirData` (default: the running project's).
    void MakeConfigPrefabAndImage(const std::string& dirData = {});
    void MakeConfigPrefab();
    void MakeConfigImage();

    /// Writes the template table of the ".prefab" files under `dir`; a missing folder gives an empty table.
    void ScanPrefabFile(const std::string& dir, const std::string& jsonfile);
    /// Writes the image table of the ".png", then ".jpg" files under `dir`, keeping the nine-slice borders of the
    /// live image table; a missing folder leaves the table as it was. The cloud table's paths are relative to `dir`.
    void ScanImageFile(const std::string& dir, const std::string& filepathJson, bool isCloudRes = false);

private:
    std::string DirData() const;
    std::string DirResource() const { return DirData() + "/Resources"; }
    std::string RelativePath(std::string path, const std::string& dirOwn) const;

    /// The Assets folder being scanned; empty: the running project's.
    std::string dirData_;
};
