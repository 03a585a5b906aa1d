#pragma once
// A critically damped follower of a target value, stepped at a fixed rate:
// it eases towards a new target without overshooting.

#include <algorithm>

struct damped_value
{
    double current = 0.0;
    double velocity = 0.0;
    double smooth_time = 0.1;  // about the seconds it takes to reach the target
    double max_speed = -1.0;   // zero or negative: unlimited
    int rate = 30;             // steps per second

    /** Advances one step of 1 / rate seconds and returns the new value. */
    double step_towards (double target)
    {
        const double t = std::max (0.0001, smooth_time);
        const double omega = 2.0 / t;
        const double x = omega / rate;
        const double e = 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x);

        double change = current - target;
        if (max_speed > 0.0)
            change = std::clamp (change, -max_speed * t, max_speed * t);
        const double goal = current - change;

        const double temp = (omega * change + velocity) / rate;
        double out = goal + (change + temp) * e;

        if ((goal - current > 0.0) != (out > goal))
        {
            velocity = (velocity - omega * temp) * e;
        }
        else
        {
            out = goal;
            velocity = 0.0;
        }
        current = out;
        return out;
    }
};
