/*
 * Lists a judge's settings with a describer, one field per member and each under the member's own
 * name.
 */
#include "platform/carkit/ParkingJudgeSettings.h"

#include "platform/Reflection.h"

namespace bd {

// ParkingJudge::Describe() passes its own describer here before adding its own fields, so settings
// and judge share one flat list of names. A new setting needs a line here to be listed, and a name
// the judge does not use already: limitMinutes is the setting, while minutes is the judge's
// running value.
void DescribeSettings(Describer& d, ParkingJudgeSettings& s) {
    d.Field("levelKey", s.levelKey);
    d.Field("progressKey", s.progressKey);
    d.Field("passedLevelsKey", s.passedLevelsKey);
    d.Field("starKey", s.starKey);
    d.Field("bestMinutesKey", s.bestMinutesKey);
    d.Field("bestSecondsKey", s.bestSecondsKey);
    d.Field("totalPassedKey", s.totalPassedKey);
    d.Field("totalFailedKey", s.totalFailedKey);
    d.Field("totalCollisionsKey", s.totalCollisionsKey);
    d.Field("xpKey", s.xpKey);
    d.Field("coinsKey", s.coinsKey);
    d.Field("awardPrefix", s.awardPrefix);
    d.Field("bestTimePrefix", s.bestTimePrefix);
    d.Field("currentTimePrefix", s.currentTimePrefix);
    d.Field("hitFailMessage", s.hitFailMessage);
    d.Field("timeFailMessage", s.timeFailMessage);
    d.Field("alarmClip", s.alarmClip);
    d.Field("successClip", s.successClip);
    d.Field("failureClip", s.failureClip);
    d.Field("awards", s.awards);
    d.Field("obstacleHitLimit", s.obstacleHitLimit);
    d.Field("parkedCarHitLimit", s.parkedCarHitLimit);
    d.Field("holdSeconds", s.holdSeconds);
    d.Field("hasTimeLimit", s.hasTimeLimit);
    d.Field("limitMinutes", s.limitMinutes);
    d.Field("limitSeconds", s.limitSeconds);
}

}  // namespace bd
