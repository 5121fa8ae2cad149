// The well that holds a row of Tabs.
import kit

HStack { spacing: 6; padding: 9; radius: 54; color: Theme.inset }
