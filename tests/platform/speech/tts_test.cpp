/*
 * Tests how the learn screen speaks a card's name through an online service. The app first asks
 * for a token, then for the audio of a text with that token, and plays the MP3 while the
 * background music stops. A stub on the fixture's loopback server plays the service, and hit
 * counts, recorded texts and the mixer's count of started effects show how far each request came.
 * One test also reads the log to make sure that no credentials end up in it.
 */
#include "platform/speech/tts.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/sound/music_bg_play.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "games/learn/learn_fixture.h"
#include "screens/home/ui_home_center_bar.h"
#include "support/log_capture.h"

namespace ladder::testing {
namespace {

// The stub compares requests with these values and the log test searches for them, so both sides
// must use the same constants.
constexpr const char* kClientId = "Ab12Cd34Ef56Gh78Ij90Kl12";
constexpr const char* kSecret = "S3cr3tS3cr3tS3cr3tS3cr3tS3cr3tS3";
constexpr const char* kToken = "24.0f1e2d3c4b5a69788796a5b4c3d2e1f0.2592000.1767052800.282335-11223344";
constexpr const char* kTokenPath = "/oauth/2.0/token";
constexpr const char* kAudioPath = "/text2audio";

// The path comes from the build. A missing file gives an empty string and no error, which is why
// SpeechService checks the size.
std::string SpeechTone() {
    std::ifstream in(LADDER_SPEECH_TONE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

support::LoopbackReply TokenGranted() {
    return {200, std::string(R"({"access_token": ")") + kToken + "\"}"};
}

support::LoopbackReply Tone(const std::string& tone) {
    return {200, tone, {}, "audio/mpeg"};
}

// A running total, so tests compare it with a value taken before the step.
int64_t EffectsStarted(AppRun& app) {
    return app.run().EnsureSystem<engine::Audio>().device.EffectsStarted();
}

/// A speech service on loopback that answers only a query as the app must send it, with a real MP3.
struct SpeechService {
    // The handlers keep a pointer to this object, so it must outlive the app's requests. Tests
    // declare it after the fixture and before the app, which means the app is torn down first.
    explicit SpeechService(LearnFixture& learn) : learn(learn) {
        learn.ServeSpeech(kClientId, kSecret);
        std::string tone = SpeechTone();
        EXPECT_GT(tone.size(), 0u) << "the speech tone is made at build time";
        learn.server.Handle(kTokenPath, [](const support::LoopbackRequest& request) {
            bool good = request.Param("grant_type") == "client_credentials" &&
                        request.Param("client_id") == kClientId && request.Param("client_secret") == kSecret;
            return good ? TokenGranted() : support::LoopbackReply{401, "bad client"};
        });
        learn.server.Handle(kAudioPath, [this, tone](const support::LoopbackRequest& request) {
            bool good = request.Param("lan") == "zh" && request.Param("cuid") == "skyladder" &&
                        request.Param("ctp") == "1" && request.Param("tok") == kToken;
            // The lock guards the list of texts, which the server's handler writes and the test
            // reads. A text is added only after the query has passed, so Spoken() never holds one
            // from a refused request.
            std::lock_guard lock(mutex);
            if (!good) return support::LoopbackReply{400, "bad query"};
            spoken.push_back(request.Param("tex"));
            return Tone(tone);
        });
    }
    // Returns a copy made under the lock, so the caller can compare it while the server goes on.
    std::vector<std::string> Spoken() {
        std::lock_guard lock(mutex);
        return spoken;
    }

    LearnFixture& learn;
    std::mutex mutex;
    std::vector<std::string> spoken;
};

// One tap can set off two requests, the token and then the audio. Settling lets them finish, and
// the short wait gives the sound time to start before the counts are read.
void Speak(AppRun& app) {
    app.Click("UIGameLearn.OnClickBtnPlay");
    app.Settle();
    app.Wait(0.2);
}

TEST(Speech, WithNoServiceSetTheSpeakButtonIsSilentAndTheMusicPlaysOn) {
    LearnFixture learn;
    AppRun app(learn.Options());
    LearnFixture::Open(app);
    ASSERT_TRUE(MusicBgPlay::main()->isPlaying());
    int64_t before = EffectsStarted(app);
    app.Click("UIGameLearn.OnClickBtnPlay");
    // Checked straight after the click: a request that began and ended during the wait below would
    // go unseen.
    EXPECT_EQ(app.run().InFlight(), 0) << "no request is made";
    app.Wait(0.5);
    EXPECT_EQ(EffectsStarted(app), before);
    EXPECT_TRUE(MusicBgPlay::main()->isPlaying());
    EXPECT_EQ(app.Stats()["errors"], 0);
}

TEST(Speech, TheCardsNameComesFromTheServiceAndReachesTheMixer) {
    LearnFixture learn;
    SpeechService service(learn);
    AppRun app(learn.Options());
    LearnFixture::Open(app);
    int64_t before = EffectsStarted(app);
    Speak(app);
    EXPECT_EQ(learn.server.Hits(kTokenPath), 1);
    EXPECT_EQ(service.Spoken(), std::vector<std::string>{"Cat"});
    EXPECT_EQ(EffectsStarted(app), before + 1) << "the MP3 was decoded and played";
    EXPECT_FALSE(MusicBgPlay::main()->isPlaying()) << "the music makes way for the speech";

    // The second card needs new audio but no new token, so only the list of texts and the effect
    // count may grow.
    app.Click("UIGameLearn.OnClickBtnNext");
    Speak(app);
    EXPECT_EQ(learn.server.Hits(kTokenPath), 1) << "one token a run";
    EXPECT_EQ(service.Spoken(), (std::vector<std::string>{"Cat", "Dog"}));
    EXPECT_EQ(EffectsStarted(app), before + 2);

    // Stands in for the platform's notice that speech has ended, which is what starts the music
    // again.
    app.Message("TTSSpeechDidFinish", "");
    EXPECT_TRUE(MusicBgPlay::main()->isPlaying()) << "the end of speech brings the music back";
    EXPECT_EQ(app.Stats()["errors"], 0);
}

// Both asks come before a token is there, so each sends its own token request. The text is kept in
// one place and the second ask overwrites the first, so both replies lead to audio for the later
// text. Its spaces, "&" and "?" would split or cut the query if they were not escaped.
TEST(Speech, ChineseAndSpacesArriveWholeAndTwoEarlyAsksSpeakTheLaterTextTwice) {
    LearnFixture learn;
    SpeechService service(learn);
    AppRun app(learn.Options());
    LearnFixture::Open(app);
    TTS::main().Speak("小 猫");
    TTS::main().Speak("小狗 & dog?");
    app.Settle();
    app.Wait(0.2);
    EXPECT_EQ(learn.server.Hits(kTokenPath), 2);
    EXPECT_EQ(service.Spoken(), (std::vector<std::string>{"小狗 & dog?", "小狗 & dog?"}));
}

/// The learn screen on `platform`. The Windows store passes its review at once, so the huawei home shows Play there:
/// the screen is reached as its Learn button reaches it.
void OpenLearnOn(AppRun& app, engine::Platform platform) {
    if (platform != engine::Platform::WindowsStore) {
        LearnFixture::Open(app);
        return;
    }
    app.Wait(LearnFixture::kStep);
    app.Settle();
    app.Wait(LearnFixture::kStep);
    app.Click("UIPrivacy.OnClickBtnYes");
    app.Wait(LearnFixture::kStep);
    UIHomeCenterBar* home = app.run().scene.FindObjectOfType<UIHomeCenterBar>();
    ASSERT_TRUE(home);
    home->OnClickBtnLearn();
    app.Wait(LearnFixture::kStep);
}

TEST(Speech, NeitherTheSecretNorTheTokenReachesTheLog) {
    struct Case {
        const char* name;
        int tokenStatus;
        int audioStatus;
    };
    // Enough of the token to recognise it in a line that cuts a long text short.
    const std::string tokenStart = std::string(kToken).substr(0, 12);
    // Android and the desktop play the speech themselves; the Windows store hands it to its media player.
    for (engine::Platform platform : {engine::Platform::Android, engine::Platform::WindowsStore}) {
        for (Case c :
             {Case{"token refused", 500, 200}, Case{"audio refused", 200, 404}, Case{"both served", 200, 200}}) {
            SCOPED_TRACE(std::string(c.name) + (platform == engine::Platform::WindowsStore ? " (Windows store)" : ""));
            LearnFixture learn;
            learn.ServeSpeech(kClientId, kSecret);
            std::string tone = SpeechTone();
            // Failing replies that echo what they were sent, as some servers do.
            learn.server.Handle(kTokenPath, [c](const support::LoopbackRequest& request) {
                std::string echo = "client_secret=" + request.Param("client_secret");
                return c.tokenStatus == 200 ? TokenGranted() : support::LoopbackReply{c.tokenStatus, echo};
            });
            learn.server.Handle(kAudioPath, [c, tone](const support::LoopbackRequest& request) {
                return c.audioStatus == 200
                           ? Tone(tone)
                           : support::LoopbackReply{c.audioStatus, "no such tok " + request.Param("tok")};
            });
            AppRunOptions options = learn.Options();
            options.platform = platform;
            AppRun app(options);
            // Capturing starts before the learn screen opens, so the lines of both requests fall
            // within it.
            LogCapture log;
            OpenLearnOn(app, platform);
            // Speaking twice covers both paths: after a refused token the second tap asks for one
            // again, and after a granted one it goes straight to the audio.
            Speak(app);
            Speak(app);
            // Without this check the zero counts below would also pass on a log that caught
            // nothing.
            EXPECT_GE(log.Count("HttpRequest Get:url="), 1) << "the log was written to";
            // Only a granted token gives the media player an address to open, so the refused case
            // is left out. Two taps then make two audio requests.
            if (platform == engine::Platform::WindowsStore && c.tokenStatus == 200) {
                EXPECT_GE(log.Count("Native call com.quorvat.common.MediaPlayer.Open"), 1) << "the media player's path";
                EXPECT_EQ(learn.server.Hits(kAudioPath), 2);
                if (c.audioStatus != 200) {
                    EXPECT_GE(log.Count("Media player: cannot fetch"), 1) << "the fault is told";
                }
            }
            EXPECT_EQ(log.Count(kSecret), 0);
            EXPECT_EQ(log.Count(tokenStart), 0);
            EXPECT_EQ(log.Count("tok="), 0);
            EXPECT_EQ(log.Count(kClientId), 0) << "the token request's query stays out of the log whole";
        }
    }
}

// The reply has status 200 but no access token, so success is judged by the content. Nothing is
// kept, the next tap asks again, and the audio address is never called.
TEST(Speech, AFailedTokenIsAskedForAgainAndASceneWithoutMusicSpeaksNot) {
    LearnFixture learn;
    learn.ServeSpeech(kClientId, kSecret);
    learn.server.Reply(kTokenPath, 200, R"({"error": "invalid_client"})");
    AppRun app(learn.Options());
    LearnFixture::Open(app);
    Speak(app);
    Speak(app);
    EXPECT_EQ(learn.server.Hits(kTokenPath), 2) << "a reply without a token leaves it blank";
    EXPECT_EQ(learn.server.Hits(kAudioPath), 0);

    engine::GameObject& music = MusicBgPlay::main()->object();
    music.scene().Destroy(&music);
    // A frame has to pass for the destroyed object to leave the scene. The reference taken above
    // must not be used after this.
    app.Frame();
    Speak(app);
    EXPECT_EQ(learn.server.Hits(kTokenPath), 2) << "no music component: no speech, not even a token request";
}

}  // namespace
}  // namespace ladder::testing
