#include "app/core/app_files.h"

#include "app/config/color_config.h"
#include "app/config/config.h"
#include "app/config/key_tables.h"
#include "app/config/services.h"

void LoadAppFiles() {
    Config::main();
    Services::main();
    ColorConfig::main();
    ConfigPrefab::main();
    ImageRes::main();
    ConfigAudio::main();
}
