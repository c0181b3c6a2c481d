// The client module's entity list as the engine sees it: "VClientEntityList003".
#pragma once

class IClientNetworkable;

#define VCLIENTENTITYLIST_INTERFACE_VERSION "VClientEntityList003"

class IClientEntityList {
 public:
  // The client entity at the number (networked or the client's own), or null.
  virtual IClientNetworkable* GetClientNetworkable(int entnum) = 0;

 protected:
  ~IClientEntityList() = default;
};
