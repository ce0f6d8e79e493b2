/*
 * Decodes on the calling thread, keeps the input and the last good result in the members, then
 * starts a task that only runs the callback.
 */
#include "app/resources/texture_thread.h"

#include <memory>

#include "app/core/common.h"
#include "app/resources/file_util.h"
#include "engine/scene/run.h"

namespace {

struct Decoded {
    std::optional<TextureThread::Bytes> pixels;
    int width = 0;
    int height = 0;
};

}  // namespace

void TextureThread::LoadTexThread(Bytes data, ActionFinish a) {
    dataIn = std::move(data);
    actionFinish = std::move(a);
    auto decoded = std::make_shared<Decoded>();
    if (Common::isAndroid()) {
        decoded->pixels = FileUtil::ReadRGBDataFromByte(dataIn);
        decoded->width = FileUtil::GetRGBDataWidth();
        decoded->height = FileUtil::GetRGBDataHeight();
    }
    if (decoded->pixels) {
        dataOut = *decoded->pixels;
        width = decoded->width;
        height = decoded->height;
    }
    // The task holds its own share of the pixels and its own copy of the callback, so a later call
    // that overwrites the members does not disturb it. The pointer passed on is into those shared
    // pixels, so a callback that needs them afterwards must copy them.
    engine::Run::Current().tasks.Start([decoded, finish = actionFinish] {
        if (!finish) return;
        if (decoded->pixels) {
            finish(&*decoded->pixels, decoded->width, decoded->height);
        } else {
            finish(nullptr, 0, 0);
        }
    });
}
