// The one call through which the back key reaches the dialog that is showing.
#pragma once

class ZonKeyBackListener {
  public:
    virtual void onKeyBackHandle() = 0;

  protected:
    // Never deleted through this interface: panels are reference counted engine nodes.
    ~ZonKeyBackListener() = default;
};
