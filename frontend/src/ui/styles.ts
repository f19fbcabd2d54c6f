// Class names of the named looks; the rules are in styles.css.
export const STYLES = {
  shell: 'ui-shell',
  panel: 'ui-panel',
  primary: 'ui-primary',
  secondary: 'ui-secondary',
  link: 'ui-link',
  details: 'ui-details',
  summary: 'ui-summary',
  indicator: 'ui-indicator',
  content: 'ui-content',
  note: 'ui-note',
  status: 'ui-status',
} as const;

export function cx(...names: (string | false | null | undefined)[]): string {
  return names.filter(Boolean).join(' ');
}
