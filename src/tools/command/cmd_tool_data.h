#pragma once
/// The job of the command-job tool: `ladder-tools JOB.json` renders one picture (a rounded icon, an icon page, a
/// store feature graphic or a store certificate page), writes it where the job says and ends. This is the job file
/// read once, the page its type asks for, and the two screen operations the pages share.
///
///     {"type": "icon", "width": "1024", "height": "1024", "picBg": "bg.png", "isHd": true, "output": "icon.png"}
///
/// Numbers are JSON strings of digits; a key that is missing or of another JSON type keeps its default. A job that
/// cannot be done is not silently skipped: `Fail` keeps its one-line reason and ends the run, and the program
/// prints that line and exits non-zero.

#include <string>

#include "app/core/singleton.h"
#include "engine/scene/color.h"

class UIImage;
class UIViewController;

class CmdToolData : public Singleton<CmdToolData> {
public:
    static constexpr const char* TypeIconRound = "iconround";
    static constexpr const char* TypeIcon = "icon";
    static constexpr const char* TypeAdHome = "adhome";
    static constexpr const char* TypeHuaweiCopyRight = "copyrighthuawei";
    static constexpr int kDefaultFontSize = 64;
    /// The largest side a job's window may have; a larger one is a mistake in the job, not a picture.
    static constexpr int kMaxScreenSide = 8192;
    /// A job's page captures the screen this long after its first frame, once every layout pass has run.
    static constexpr float kSaveScreenDelay = 1.0f;

    std::string type;
    std::string appid;
    std::string apptitle;
    std::string picBg;
    std::string picOutPut;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    bool isHd = false;
    std::string src;
    std::string dst;
    int radius = 0;
    int fontSize = kDefaultFontSize;
    int widthText = 0;
    int heightText = 0;
    engine::Color color = engine::Color::Black();

    /// The path of the job file that was read; empty outside command mode.
    std::string jobFile;
    /// Why the job could not be done; empty while it can.
    std::string error;

    void Init();
    /// The process has arguments beyond the program's name.
    static bool IsCmdMode();
    /// Reads the job file named by the first argument. A missing or malformed file fails the job.
    void ParseData();
    /// The page of the job's type; null for "iconround" and for a type that no page draws.
    UIViewController* controller() const;

    /// The job's window: the screen becomes w × h (on Windows fitted into 1920 × 1080 with the same aspect).
    static void SetScreen(int w, int h);
    /// Writes the whole screen to the job's output, replacing a file there. False (and the job failed) when it
    /// cannot be drawn or written.
    bool SaveScreen();
    /// Checks what every page job needs before it is drawn: a known type, an output path and, for the pages that
    /// take one, a window size that can be made. False (and the job failed) when one is missing.
    bool CheckPageJob();
    /// `SaveScreen`, then the run ends (a failed save has ended it already).
    void SaveScreenAndQuit();
    /// Puts the job's background on `image`; with none named the page keeps its own. One that cannot be read is a
    /// warning, and the page keeps its own too.
    void ShowBackground(UIImage* image) const;
    /// "iconround": the source picture with rounded corners written to the destination.
    bool DoIconRound();

    /// Keeps the first reason, tells the log and ends the run once this frame is over.
    void Fail(const std::string& reason);
    /// The job's page is done: ends the run.
    static void Finish();
    /// Reads the keys "type" to "radius" of a fixed job file on the build machine, when it is there, and rounds
    /// the icon it names: a quick check of the rounding while working on the tool.
    void Test();

private:
    void ReadJob(const std::string& text);
};
